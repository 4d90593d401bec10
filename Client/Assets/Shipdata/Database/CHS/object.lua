local object = 
{
    [101] = {
    },
}
return object
