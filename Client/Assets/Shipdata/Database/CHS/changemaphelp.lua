local changemaphelp = 
{
    {
        from_mapid = 1,
        message_content = "@32539",
        need_playermaxlevel = 8,
        show_picid = 1,
        to_mapid = 2,
    },
    {
        from_mapid = 2,
        message_content = "@32539",
        need_playermaxlevel = 8,
        show_picid = 1,
        to_mapid = 1,
    },
    {
        from_mapid = 2,
        message_content = "@88572",
        need_playermaxlevel = 12,
        show_picid = 2,
        to_mapid = 3,
    },
    {
        from_mapid = 3,
        message_content = "@88572",
        need_playermaxlevel = 12,
        show_picid = 2,
        to_mapid = 2,
    },
    {
        from_mapid = 3,
        message_content = "@484528",
        need_playermaxlevel = 16,
        show_picid = 3,
        to_mapid = 4,
    },
    {
        from_mapid = 4,
        message_content = "@484528",
        need_playermaxlevel = 16,
        show_picid = 3,
        to_mapid = 3,
    },
    {
        from_mapid = 4,
        message_content = "@44199",
        need_playermaxlevel = 20,
        show_picid = 4,
        to_mapid = 5,
    },
    {
        from_mapid = 5,
        message_content = "@44199",
        need_playermaxlevel = 20,
        show_picid = 4,
        to_mapid = 4,
    },
    {
        from_mapid = 5,
        message_content = "@298367",
        need_playermaxlevel = 26,
        show_picid = 5,
        to_mapid = 6,
    },
    {
        from_mapid = 6,
        message_content = "@298367",
        need_playermaxlevel = 26,
        show_picid = 5,
        to_mapid = 5,
    },
}
return changemaphelp
