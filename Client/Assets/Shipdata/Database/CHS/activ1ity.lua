local activ1ity = 
{
    {
        awardlist = 0,
        condition = 0,
        cycletime = 0,
        cycletype = 2,
        lenghtime = 3550,
        mapidlist = {
            4000,
        },
        name = "@35039",
        stage = {
            10,
        },
        starttime = {
            {
                0,
                21,
            },
        },
        type = 0,
    },
    {
        cycletype = 3,
        lenghtime = 9000,
        mapidlist = {
            20,
        },
        name = "@218300",
        stage = {
            10,
            1190,
            600,
        },
        starttime = {
            {
                1,
                19,
            },
            {
                2,
                19,
            },
            {
                3,
                19,
            },
            {
                4,
                19,
            },
            {
                5,
                19,
            },
        },
    },
    {
        name = "@243995",
    },
    {
        cycletype = 3,
        lenghtime = 1800,
        mapidlist = {
            4001,
        },
        name = "@205521",
        stage = {
            60,
            60,
            60,
            60,
            55,
            5,
        },
        starttime = {
            {
                1,
                20,
            },
            {
                2,
                20,
            },
            {
                3,
                20,
            },
            {
                4,
                20,
            },
            {
                5,
                20,
            },
        },
    },
    {
        cycletype = 2,
        lenghtime = 10500,
        mapidlist = {
            6000,
        },
        name = "@423911",
        stage = {
            9420,
            60,
            60,
            60,
            900,
        },
        starttime = {
            {
                0,
                18,
            },
        },
    },
    {
        cycletype = 2,
        lenghtime = 2100,
        name = "@218504",
        stage = {
            1500,
            300,
            300,
        },
        starttime = {
            {
                0,
                12,
            },
            {
                0,
                16,
            },
            {
                0,
                19,
            },
            {
                0,
                22,
            },
        },
    },
    {
        cycletype = 2,
        lenghtime = 7201,
        mapidlist = {
            6001,
        },
        name = "@422349",
        stage = {
            1,
        },
        starttime = {
            {
                0,
                11,
            },
            {
                0,
                22,
            },
        },
    },
    {
        cycletype = 2,
        lenghtime = 50400,
        mapidlist = {
            6011,
            6012,
            6013,
            6014,
            6015,
        },
        name = "@350463",
        starttime = {
            {
                0,
                12,
            },
        },
    },
    {
        cycletype = 2,
        lenghtime = 43230,
        name = "@402487",
        starttime = {
            {
                0,
                10,
            },
        },
    },
    {
        cycletype = 3,
        lenghtime = 5700,
        mapidlist = {
            4010,
        },
        name = "@282998",
        stage = {
            3300,
            300,
            900,
            300,
        },
        starttime = {
            {
                3,
                19,
            },
        },
    },
    {
        cycletype = 3,
        lenghtime = 1800,
        mapidlist = {
            6016,
        },
        name = "@215999",
        stage = {
            1,
        },
        starttime = {
            {
                1,
                21,
            },
            {
                3,
                21,
            },
            {
                5,
                21,
            },
            {
                7,
                21,
            },
        },
        type = 1,
    },
    {
        cycletype = 2,
        lenghtime = 21600,
        mapidlist = {
            6018,
            6019,
            6020,
        },
        name = "@341597",
        stage = {
            1,
        },
        starttime = {
            {
                0,
                12,
            },
        },
        type = 1,
    },
    {
        cycletype = 3,
        lenghtime = 1810,
        mapidlist = {
            6030,
            6031,
            6032,
            6033,
            6034,
            6035,
        },
        name = "@257955",
        stage = {
            1800,
            10,
        },
        starttime = {
            {
                2,
                20,
            },
            {
                6,
                20,
            },
        },
    },
    {
        cycletype = 6,
        mapidlist = {
            6040,
        },
        name = "@210439",
    },
    {
        cycletype = 6,
        mapidlist = {
            6041,
        },
        name = "@255990",
        stage = {
            0,
        },
        starttime = {
            0,
        },
    },
    {
        cycletype = 3,
        lenghtime = 1800,
        mapidlist = {
            6042,
        },
        name = "@376747",
        starttime = {
            {
                1,
                11,
            },
            {
                3,
                11,
            },
            {
                5,
                11,
            },
            {
                7,
                11,
            },
        },
        type = 1,
    },
    [18] = {
        cycletype = 3,
        lenghtime = 1800,
        mapidlist = {
            6042,
        },
        name = "@378398",
        starttime = {
            {
                2,
                19,
            },
            {
                4,
                19,
            },
            {
                6,
                19,
            },
        },
        type = 1,
    },
    [19] = {
        cycletype = 3,
        lenghtime = 1800,
        mapidlist = {
            6042,
        },
        name = "@318414",
        starttime = {
            {
                2,
                19,
            },
            {
                4,
                19,
            },
            {
                6,
                19,
            },
        },
        type = 1,
    },
}
return activ1ity
