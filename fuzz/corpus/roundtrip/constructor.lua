return {"b",[1]="a",[[long]],--[==[c]==]
1e5,.5,'\065\n';x=nil}