local wildboss = 
{
    {
    },
}
return wildboss
