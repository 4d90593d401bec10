local knighted_level = 
{
    {
        exp = 10,
        icon = 356,
        power = {
            {
                16,
                1,
            },
            {
                17,
                1,
            },
            {
                13,
                1,
            },
            {
                14,
                1,
            },
            {
                1,
                1,
            },
            {
                2,
                1,
            },
            {
                3,
                1,
            },
            {
                6,
                1,
            },
            {
                9,
                1,
            },
            {
                15,
                1,
            },
            {
                21,
                1,
            },
        },
        reward_item = {
            {
                6010,
                1,
            },
            {
                6129,
                1,
            },
        },
        show = "vip1",
        txt = "贵族1级：尊享专属特权与礼遇",
        vip_buff = 8000,
        vip_buff_explain = "贵族祝福：提升全属性抗性",
        welfare = {
            1,
            2,
            3,
            4,
            5,
        },
    },
    {
        exp = 180,
        icon = 357,
        power = {
            {
                10,
                1,
            },
            {
                11,
                1,
            },
            {
                12,
                1,
            },
            {
                21,
                2,
            },
        },
        reward_item = {
            {
                6011,
                1,
            },
            {
                6130,
                1,
            },
        },
        show = "vip2",
        txt = "贵族2级：尊享专属特权与礼遇",
        vip_buff = 8001,
        vip_buff_explain = "贵族庇佑：进一步提升全属性抗性",
        welfare = {
            1,
            2,
            3,
            4,
            6,
        },
    },
    {
        exp = 540,
        icon = 358,
        power = {
            {
                10,
                1,
            },
            {
                11,
                1,
            },
            {
                12,
                1,
            },
            {
                21,
                2,
            },
        },
        reward_item = {
            {
                6011,
                1,
            },
            {
                6130,
                1,
            },
        },
        show = "vip3",
        txt = "贵族3级：尊享专属特权与礼遇",
        vip_buff = 8001,
        vip_buff_explain = "贵族庇佑：进一步提升全属性抗性",
        welfare = {
            1,
            2,
            3,
            4,
            6,
        },
    },
    {
        exp = 1080,
        icon = 359,
        power = {
            {
                10,
                1,
            },
            {
                11,
                1,
            },
            {
                12,
                1,
            },
            {
                21,
                2,
            },
        },
        reward_item = {
            {
                6011,
                1,
            },
            {
                6130,
                1,
            },
        },
        show = "vip4",
        txt = "贵族4级：尊享专属特权与礼遇",
        vip_buff = 8001,
        vip_buff_explain = "贵族庇佑：进一步提升全属性抗性",
        welfare = {
            1,
            2,
            3,
            4,
            6,
        },
    },
    {
        exp = 1800,
        icon = 360,
        power = {
            {
                10,
                1,
            },
            {
                11,
                1,
            },
            {
                12,
                1,
            },
            {
                21,
                2,
            },
        },
        reward_item = {
            {
                6011,
                1,
            },
            {
                6130,
                1,
            },
        },
        show = "vip5",
        txt = "贵族5级：尊享专属特权与礼遇",
        vip_buff = 8001,
        vip_buff_explain = "贵族庇佑：进一步提升全属性抗性",
        welfare = {
            1,
            2,
            3,
            4,
            6,
        },
    },
    {
        exp = 2700,
        icon = 361,
        power = {
            {
                10,
                1,
            },
            {
                11,
                1,
            },
            {
                12,
                1,
            },
            {
                21,
                2,
            },
        },
        reward_item = {
            {
                6011,
                1,
            },
            {
                6130,
                1,
            },
        },
        show = "vip6",
        txt = "贵族6级：尊享专属特权与礼遇",
        vip_buff = 8001,
        vip_buff_explain = "贵族庇佑：进一步提升全属性抗性",
        welfare = {
            1,
            2,
            3,
            4,
            6,
        },
    },
    {
        exp = 3780,
        icon = 362,
        power = {
            {
                10,
                1,
            },
            {
                11,
                1,
            },
            {
                12,
                1,
            },
            {
                21,
                2,
            },
        },
        reward_item = {
            {
                6011,
                1,
            },
            {
                6130,
                1,
            },
        },
        show = "vip7",
        txt = "贵族7级：尊享专属特权与礼遇",
        vip_buff = 8001,
        vip_buff_explain = "贵族庇佑：进一步提升全属性抗性",
        welfare = {
            1,
            2,
            3,
            4,
            6,
        },
    },
    {
        exp = 5040,
        icon = 363,
        power = {
            {
                10,
                1,
            },
            {
                11,
                1,
            },
            {
                12,
                1,
            },
            {
                21,
                2,
            },
        },
        reward_item = {
            {
                6011,
                1,
            },
            {
                6130,
                1,
            },
        },
        show = "vip8",
        txt = "贵族8级：尊享专属特权与礼遇",
        vip_buff = 8001,
        vip_buff_explain = "贵族庇佑：进一步提升全属性抗性",
        welfare = {
            1,
            2,
            3,
            4,
            6,
        },
    },
    {
        exp = 6480,
        icon = 364,
        power = {
            {
                10,
                1,
            },
            {
                11,
                1,
            },
            {
                12,
                1,
            },
            {
                21,
                2,
            },
        },
        reward_item = {
            {
                6011,
                1,
            },
            {
                6130,
                1,
            },
        },
        show = "vip9",
        txt = "贵族9级：尊享专属特权与礼遇",
        vip_buff = 8001,
        vip_buff_explain = "贵族庇佑：进一步提升全属性抗性",
        welfare = {
            1,
            2,
            3,
            4,
            6,
        },
    },
    {
        exp = 8100,
        icon = 365,
        power = {
            {
                10,
                1,
            },
            {
                11,
                1,
            },
            {
                12,
                1,
            },
            {
                21,
                2,
            },
        },
        reward_item = {
            {
                6011,
                1,
            },
            {
                6130,
                1,
            },
        },
        show = "vip10",
        txt = "贵族10级：尊享专属特权与礼遇",
        vip_buff = 8001,
        vip_buff_explain = "贵族庇佑：进一步提升全属性抗性",
        welfare = {
            1,
            2,
            3,
            4,
            6,
        },
    },
    {
        exp = 9900,
        icon = 366,
        power = {
            {
                10,
                1,
            },
            {
                11,
                1,
            },
            {
                12,
                1,
            },
            {
                21,
                2,
            },
        },
        reward_item = {
            {
                6011,
                1,
            },
            {
                6130,
                1,
            },
        },
        show = "vip11",
        txt = "贵族11级：尊享专属特权与礼遇",
        vip_buff = 8001,
        vip_buff_explain = "贵族庇佑：进一步提升全属性抗性",
        welfare = {
            1,
            2,
            3,
            4,
            6,
        },
    },
    {
        exp = 11880,
        icon = 367,
        power = {
            {
                10,
                1,
            },
            {
                11,
                1,
            },
            {
                12,
                1,
            },
            {
                21,
                2,
            },
        },
        reward_item = {
            {
                6011,
                1,
            },
            {
                6130,
                1,
            },
        },
        show = "vip12",
        txt = "贵族12级：尊享专属特权与礼遇",
        vip_buff = 8001,
        vip_buff_explain = "贵族庇佑：进一步提升全属性抗性",
        welfare = {
            1,
            2,
            3,
            4,
            6,
        },
    },
    {
        exp = 14040,
        icon = 368,
        power = {
            {
                10,
                1,
            },
            {
                11,
                1,
            },
            {
                12,
                1,
            },
            {
                21,
                2,
            },
        },
        reward_item = {
            {
                6011,
                1,
            },
            {
                6130,
                1,
            },
        },
        show = "vip13",
        txt = "贵族13级：尊享专属特权与礼遇",
        vip_buff = 8001,
        vip_buff_explain = "贵族庇佑：进一步提升全属性抗性",
        welfare = {
            1,
            2,
            3,
            4,
            6,
        },
    },
    {
        exp = 16380,
        icon = 369,
        power = {
            {
                10,
                1,
            },
            {
                11,
                1,
            },
            {
                12,
                1,
            },
            {
                21,
                2,
            },
        },
        reward_item = {
            {
                6011,
                1,
            },
            {
                6130,
                1,
            },
        },
        show = "vip14",
        txt = "贵族14级：尊享专属特权与礼遇",
        vip_buff = 8001,
        vip_buff_explain = "贵族庇佑：进一步提升全属性抗性",
        welfare = {
            1,
            2,
            3,
            4,
            6,
        },
    },
    {
        exp = 18900,
        icon = 370,
        power = {
            {
                10,
                1,
            },
            {
                11,
                1,
            },
            {
                12,
                1,
            },
            {
                21,
                2,
            },
        },
        reward_item = {
            {
                6011,
                1,
            },
            {
                6130,
                1,
            },
        },
        show = "vip15",
        txt = "贵族15级：尊享专属特权与礼遇",
        vip_buff = 8001,
        vip_buff_explain = "贵族庇佑：进一步提升全属性抗性",
        welfare = {
            1,
            2,
            3,
            4,
            6,
        },
    },
    {
        exp = 21600,
        icon = 371,
        power = {
            {
                10,
                1,
            },
            {
                11,
                1,
            },
            {
                12,
                1,
            },
            {
                21,
                2,
            },
        },
        reward_item = {
            {
                6011,
                1,
            },
            {
                6130,
                1,
            },
        },
        show = "vip16",
        txt = "贵族16级：尊享专属特权与礼遇",
        vip_buff = 8001,
        vip_buff_explain = "贵族庇佑：进一步提升全属性抗性",
        welfare = {
            1,
            2,
            3,
            4,
            6,
        },
    },
    {
        exp = 24480,
        icon = 372,
        power = {
            {
                10,
                1,
            },
            {
                11,
                1,
            },
            {
                12,
                1,
            },
            {
                21,
                2,
            },
        },
        reward_item = {
            {
                6011,
                1,
            },
            {
                6130,
                1,
            },
        },
        show = "vip17",
        txt = "贵族17级：尊享专属特权与礼遇",
        vip_buff = 8001,
        vip_buff_explain = "贵族庇佑：进一步提升全属性抗性",
        welfare = {
            1,
            2,
            3,
            4,
            6,
        },
    },
    {
        exp = 27540,
        icon = 373,
        power = {
            {
                10,
                1,
            },
            {
                11,
                1,
            },
            {
                12,
                1,
            },
            {
                21,
                2,
            },
        },
        reward_item = {
            {
                6011,
                1,
            },
            {
                6130,
                1,
            },
        },
        show = "vip18",
        txt = "贵族18级：尊享专属特权与礼遇",
        vip_buff = 8001,
        vip_buff_explain = "贵族庇佑：进一步提升全属性抗性",
        welfare = {
            1,
            2,
            3,
            4,
            6,
        },
    },
    {
        exp = 30780,
        icon = 374,
        power = {
            {
                10,
                1,
            },
            {
                11,
                1,
            },
            {
                12,
                1,
            },
            {
                21,
                2,
            },
        },
        reward_item = {
            {
                6011,
                1,
            },
            {
                6130,
                1,
            },
        },
        show = "vip19",
        txt = "贵族19级：尊享专属特权与礼遇",
        vip_buff = 8001,
        vip_buff_explain = "贵族庇佑：进一步提升全属性抗性",
        welfare = {
            1,
            2,
            3,
            4,
            6,
        },
    },
    {
        exp = 34200,
        icon = 375,
        power = {
            {
                10,
                1,
            },
            {
                11,
                1,
            },
            {
                12,
                1,
            },
            {
                21,
                2,
            },
        },
        reward_item = {
            {
                6011,
                1,
            },
            {
                6130,
                1,
            },
        },
        show = "vip20",
        txt = "贵族20级：尊享专属特权与礼遇",
        vip_buff = 8001,
        vip_buff_explain = "贵族庇佑：进一步提升全属性抗性",
        welfare = {
            1,
            2,
            3,
            4,
            6,
        },
    },
}
return knighted_level
