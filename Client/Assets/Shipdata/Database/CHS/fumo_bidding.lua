local fumo_bidding = 
{
    {
    },
}
return fumo_bidding
