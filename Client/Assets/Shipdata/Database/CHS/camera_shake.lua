local camera_shake = 
{
    {
    },
}
return camera_shake
