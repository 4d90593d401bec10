local ladder_1v1 = 
{
    [1] =
    {
        [1] =
        {
        monsterID = 1074,
        fc_value = 130000
        }
    },
    [2] =
    {
        [2] =
        {
        monsterID = 1075,
        fc_value = 120000
        }
    },
    [3] =
    {
        [3] =
        {
        monsterID = 1076,
        fc_value = 110000
        }
    },
    [4] =
    {
        [4] =
        {
        monsterID = 1077,
        fc_value = 100000
        }
    },
    [5] =
    {
        [5] =
        {
        monsterID = 1078,
        fc_value = 90000
        }
    },
    [6] =
    {
        [10] =
        {
        monsterID = 1079,
        fc_value = 80000
        }
    },
    [11] =
    {
        [50] =
        {
        monsterID = 1080,
        fc_value = 70000
        }
    },
    [51] =
    {
        [100] =
        {
        monsterID = 1081,
        fc_value = 60000
        }
    },
    [101] =
    {
        [200] =
        {
        monsterID = 1082,
        fc_value = 50000
        }
    },
    [201] =
    {
        [300] =
        {
        monsterID = 1083,
        fc_value = 40000
        }
    },
    [301] =
    {
        [400] =
        {
        monsterID = 1084,
        fc_value = 30000
        }
    },
    [401] =
    {
        [1000] =
        {
        monsterID = 1085,
        fc_value = 20000
        }
    }
}
return ladder_1v1
