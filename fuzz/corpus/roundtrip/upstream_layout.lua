local d = 
{
[1] =
{
Name = "a\"b",
Rate = 6.19999999999999,
List = {57,0.3,1}
},
["k"] =
{
x = -0x10
}
}
return d
