local fashion = 
{
    [4] = {
        BUY1 = 1,
        BUY2 = 1,
        BUY3 = 1,
        BUY4 = 1,
        BUY5 = 0,
        BUY6 = 1,
        Battlepower1 = 7125,
        Battlepower2 = 1425,
        DayCost = 10,
        Description1 = "时装属性：力量+150",
        Description2 = "时装属性：智力+150",
        Description3 = "时装属性：敏捷+150",
        Description4 = "时装属性：力量+150",
        Description5 = "时装属性：敏捷+150",
        Description6 = "时装属性：力量+150",
        DescriptionGain = "使用时装道具获得",
        Gain = 1,
        Icon = {
            7401,
            7402,
            7403,
            7404,
            7405,
            7406,
        },
        ItemList = {
            3010,
            3013,
            3016,
        },
        Model1 = "w_1_54",
        Model2 = "w_4_54",
        Model3 = "w_3_54",
        Model4 = "w_2_54",
        Model5 = "w_2_54",
        Model6 = "w_6_26",
        PartName1 = "流光武器",
        PartName2 = "流光武器",
        PartName3 = "流光武器",
        PartName4 = "流光武器",
        PartName5 = "流光武器",
        PartName6 = "流光武器",
        Property1 = {
            {
                1,
                150,
                0,
            },
        },
        Property2 = {
            {
                3,
                150,
                0,
            },
        },
        Property3 = {
            {
                2,
                150,
                0,
            },
        },
        Property4 = {
            {
                1,
                150,
                0,
            },
        },
        Property5 = {
            {
                2,
                150,
                0,
            },
        },
        Property6 = {
            {
                1,
                150,
                0,
            },
        },
        Property7 = {
            {
                1,
                150,
                0,
            },
        },
        Quality = 3,
        SubType = 6,
    },
    [5] = {
        BUY1 = 1,
        BUY2 = 1,
        BUY3 = 1,
        BUY4 = 1,
        BUY5 = 0,
        BUY6 = 1,
        Battlepower1 = 7125,
        Battlepower2 = 1425,
        DayCost = 10,
        Description1 = "时装属性：元素防御+375",
        Description2 = "时装属性：元素防御+375",
        Description3 = "时装属性：元素防御+375",
        Description4 = "时装属性：元素防御+375",
        Description5 = "时装属性：元素防御+375",
        Description6 = "时装属性：元素防御+375",
        DescriptionGain = "使用时装道具获得",
        Gain = 1,
        Icon = {
            7501,
            7502,
            7503,
            7504,
            7505,
            7506,
        },
        ItemList = {
            3011,
            3014,
            3017,
        },
        Model1 = "w_1_55",
        Model2 = "w_4_55",
        Model3 = "w_3_55",
        Model4 = "w_2_55",
        Model5 = "w_2_55",
        PartName1 = "星辉武器",
        PartName2 = "星辉武器",
        PartName3 = "星辉武器",
        PartName4 = "星辉武器",
        PartName5 = "星辉武器",
        PartName6 = "星辉武器",
        Property1 = {
            {
                28,
                375,
                0,
            },
        },
        Property2 = {
            {
                28,
                375,
                0,
            },
        },
        Property3 = {
            {
                28,
                375,
                0,
            },
        },
        Property4 = {
            {
                28,
                375,
                0,
            },
        },
        Property5 = {
            {
                28,
                375,
                0,
            },
        },
        Property6 = {
            {
                28,
                375,
                0,
            },
        },
        Property7 = {
            {
                28,
                375,
                0,
            },
        },
        Quality = 3,
        SubType = 7,
    },
}
return fashion
