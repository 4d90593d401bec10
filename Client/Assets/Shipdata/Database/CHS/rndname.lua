local rndname = 
{
    {
        boyname = "亚瑟",
        firstname = "艾尔",
        girlname = "安娅",
    },
    {
        boyname = "布瑟",
        firstname = "贝尔",
        girlname = "爱娅",
    },
    {
        boyname = "查瑟",
        firstname = "卡尔",
        girlname = "琳娅",
    },
    {
        boyname = "迪瑟",
        firstname = "达尔",
        girlname = "妮娅",
    },
    {
        boyname = "埃瑟",
        firstname = "伊尔",
        girlname = "贝娅",
    },
    {
        boyname = "弗瑟",
        firstname = "法尔",
        girlname = "菲娅",
    },
    {
        boyname = "吉瑟",
        firstname = "格尔",
        girlname = "娜娅",
    },
    {
        boyname = "霍瑟",
        firstname = "海尔",
        girlname = "薇娅",
    },
    {
        boyname = "杰瑟",
        firstname = "洛尔",
        girlname = "茜娅",
    },
    {
        boyname = "凯瑟",
        firstname = "米尔",
        girlname = "葛娅",
    },
    {
        boyname = "雷瑟",
        firstname = "诺尔",
        girlname = "莉娅",
    },
    {
        boyname = "马瑟",
        firstname = "欧尔",
        girlname = "雅娅",
    },
    {
        boyname = "尼瑟",
        firstname = "帕尔",
        girlname = "黛娅",
    },
    {
        boyname = "奥瑟",
        firstname = "奎尔",
        girlname = "海娅",
    },
    {
        boyname = "彼瑟",
        firstname = "瑞尔",
        girlname = "美娅",
    },
    {
        boyname = "亚诺",
        firstname = "艾德",
        girlname = "安丝",
    },
    {
        boyname = "布诺",
        firstname = "贝德",
        girlname = "爱丝",
    },
    {
        boyname = "查诺",
        firstname = "卡德",
        girlname = "琳丝",
    },
    {
        boyname = "迪诺",
        firstname = "达德",
        girlname = "妮丝",
    },
    {
        boyname = "埃诺",
        firstname = "伊德",
        girlname = "贝丝",
    },
    {
        boyname = "弗诺",
        firstname = "法德",
        girlname = "菲丝",
    },
    {
        boyname = "吉诺",
        firstname = "格德",
        girlname = "娜丝",
    },
    {
        boyname = "霍诺",
        firstname = "海德",
        girlname = "薇丝",
    },
    {
        boyname = "杰诺",
        firstname = "洛德",
        girlname = "茜丝",
    },
    {
        boyname = "凯诺",
        firstname = "米德",
        girlname = "葛丝",
    },
    {
        boyname = "雷诺",
        firstname = "诺德",
        girlname = "莉丝",
    },
    {
        boyname = "马诺",
        firstname = "欧德",
        girlname = "雅丝",
    },
    {
        boyname = "尼诺",
        firstname = "帕德",
        girlname = "黛丝",
    },
    {
        boyname = "奥诺",
        firstname = "奎德",
        girlname = "海丝",
    },
    {
        boyname = "彼诺",
        firstname = "瑞德",
        girlname = "美丝",
    },
    {
        boyname = "亚修",
        firstname = "艾斯",
        girlname = "安妮",
    },
    {
        boyname = "布修",
        firstname = "贝斯",
        girlname = "爱妮",
    },
    {
        boyname = "查修",
        firstname = "卡斯",
        girlname = "琳妮",
    },
    {
        boyname = "迪修",
        firstname = "达斯",
        girlname = "妮妮",
    },
    {
        boyname = "埃修",
        firstname = "伊斯",
        girlname = "贝妮",
    },
    {
        boyname = "弗修",
        firstname = "法斯",
        girlname = "菲妮",
    },
    {
        boyname = "吉修",
        firstname = "格斯",
        girlname = "娜妮",
    },
    {
        boyname = "霍修",
        firstname = "海斯",
        girlname = "薇妮",
    },
    {
        boyname = "杰修",
        firstname = "洛斯",
        girlname = "茜妮",
    },
    {
        boyname = "凯修",
        firstname = "米斯",
        girlname = "葛妮",
    },
    {
        boyname = "雷修",
        firstname = "诺斯",
        girlname = "莉妮",
    },
    {
        boyname = "帕尔",
        firstname = "欧斯",
        girlname = "雅妮",
    },
    {
        boyname = "尼修",
        firstname = "帕斯",
        girlname = "黛妮",
    },
    {
        boyname = "奥修",
        firstname = "奎斯",
        girlname = "海妮",
    },
    {
        boyname = "彼修",
        firstname = "瑞斯",
        girlname = "美妮",
    },
    {
        boyname = "亚斯",
        firstname = "艾文",
        girlname = "安茵",
    },
    {
        boyname = "布斯",
        firstname = "贝文",
        girlname = "爱茵",
    },
    {
        boyname = "查斯",
        firstname = "卡文",
        girlname = "琳茵",
    },
    {
        boyname = "迪斯",
        firstname = "达文",
        girlname = "妮茵",
    },
    {
        boyname = "埃斯",
        firstname = "伊文",
        girlname = "贝茵",
    },
    {
        boyname = "弗斯",
        firstname = "法文",
        girlname = "菲茵",
    },
    {
        boyname = "吉斯",
        firstname = "格文",
        girlname = "娜茵",
    },
    {
        boyname = "霍斯",
        firstname = "海文",
        girlname = "薇茵",
    },
    {
        boyname = "杰斯",
        firstname = "洛文",
        girlname = "茜茵",
    },
    {
        boyname = "凯斯",
        firstname = "米文",
        girlname = "葛茵",
    },
    {
        boyname = "雷斯",
        firstname = "诺文",
        girlname = "莉茵",
    },
    {
        boyname = "马斯",
        firstname = "欧文",
        girlname = "雅茵",
    },
    {
        boyname = "尼斯",
        firstname = "帕文",
        girlname = "黛茵",
    },
    {
        boyname = "奥斯",
        firstname = "奎文",
        girlname = "海茵",
    },
    {
        boyname = "彼斯",
        firstname = "瑞文",
        girlname = "美茵",
    },
    {
        boyname = "亚伯",
        firstname = "艾林",
        girlname = "安莎",
    },
    {
        boyname = "布伯",
        firstname = "贝林",
        girlname = "爱莎",
    },
    {
        boyname = "查伯",
        firstname = "卡林",
        girlname = "琳莎",
    },
    {
        boyname = "迪伯",
        firstname = "达林",
        girlname = "妮莎",
    },
    {
        boyname = "埃伯",
        firstname = "伊林",
        girlname = "贝莎",
    },
    {
        boyname = "弗伯",
        firstname = "法林",
        girlname = "菲莎",
    },
    {
        boyname = "吉伯",
        firstname = "格林",
        girlname = "娜莎",
    },
    {
        boyname = "霍伯",
        firstname = "海林",
        girlname = "薇莎",
    },
    {
        boyname = "杰伯",
        firstname = "洛林",
        girlname = "茜莎",
    },
    {
        boyname = "凯伯",
        firstname = "米林",
        girlname = "葛莎",
    },
    {
        boyname = "雷伯",
        firstname = "诺林",
        girlname = "莉莎",
    },
    {
        boyname = "马伯",
        firstname = "欧林",
        girlname = "雅莎",
    },
    {
        boyname = "尼伯",
        firstname = "帕林",
        girlname = "黛莎",
    },
    {
        boyname = "奥伯",
        firstname = "奎林",
        girlname = "海莎",
    },
    {
        boyname = "彼伯",
        firstname = "瑞林",
        girlname = "美莎",
    },
    {
        boyname = "亚罗",
        firstname = "艾恩",
        girlname = "安琪",
    },
    {
        boyname = "布罗",
        firstname = "贝恩",
        girlname = "爱琪",
    },
    {
        boyname = "查罗",
        firstname = "卡恩",
        girlname = "琳琪",
    },
    {
        boyname = "迪罗",
        firstname = "达恩",
        girlname = "妮琪",
    },
    {
        boyname = "埃罗",
        firstname = "伊恩",
        girlname = "贝琪",
    },
    {
        boyname = "弗罗",
        firstname = "法恩",
        girlname = "菲琪",
    },
    {
        boyname = "吉罗",
        firstname = "格恩",
        girlname = "娜琪",
    },
    {
        boyname = "霍罗",
        firstname = "海恩",
        girlname = "薇琪",
    },
    {
        boyname = "杰罗",
        firstname = "洛恩",
        girlname = "茜琪",
    },
    {
        boyname = "凯罗",
        firstname = "米恩",
        girlname = "葛琪",
    },
    {
        boyname = "雷罗",
        firstname = "诺恩",
        girlname = "莉琪",
    },
    {
        boyname = "马罗",
        firstname = "欧恩",
        girlname = "雅琪",
    },
    {
        boyname = "尼罗",
        firstname = "帕恩",
        girlname = "黛琪",
    },
    {
        boyname = "奥罗",
        firstname = "奎恩",
        girlname = "海琪",
    },
    {
        boyname = "彼罗",
        firstname = "瑞恩",
        girlname = "美琪",
    },
    {
        boyname = "亚金",
        firstname = "艾特",
        girlname = "安露",
    },
    {
        boyname = "布金",
        firstname = "贝特",
        girlname = "爱露",
    },
    {
        boyname = "查金",
        firstname = "卡特",
        girlname = "琳露",
    },
    {
        boyname = "迪金",
        firstname = "达特",
        girlname = "妮露",
    },
    {
        boyname = "埃金",
        firstname = "伊特",
        girlname = "贝露",
    },
    {
        boyname = "弗金",
        firstname = "法特",
        girlname = "菲露",
    },
    {
        boyname = "吉金",
        firstname = "格特",
        girlname = "娜露",
    },
    {
        boyname = "霍金",
        firstname = "海特",
        girlname = "薇露",
    },
    {
        boyname = "杰金",
        firstname = "洛特",
        girlname = "茜露",
    },
    {
        boyname = "凯金",
        firstname = "米特",
        girlname = "葛露",
    },
    {
        boyname = "雷金",
        firstname = "诺特",
        girlname = "莉露",
    },
    {
        boyname = "马金",
        firstname = "欧特",
        girlname = "雅露",
    },
    {
        boyname = "尼金",
        firstname = "帕特",
        girlname = "黛露",
    },
    {
        boyname = "奥金",
        firstname = "奎特",
        girlname = "海露",
    },
    {
        boyname = "彼金",
        firstname = "瑞特",
        girlname = "美露",
    },
    {
        boyname = "亚图",
        firstname = "艾拉",
        girlname = "安娜",
    },
    {
        boyname = "布图",
        firstname = "贝拉",
        girlname = "爱娜",
    },
    {
        boyname = "查图",
        firstname = "卡拉",
        girlname = "琳娜",
    },
    {
        boyname = "迪图",
        firstname = "达拉",
        girlname = "妮娜",
    },
    {
        boyname = "埃图",
        firstname = "伊拉",
        girlname = "贝娜",
    },
    {
        boyname = "弗图",
        firstname = "法拉",
        girlname = "菲娜",
    },
    {
        boyname = "吉图",
        firstname = "格拉",
        girlname = "娜娜",
    },
    {
        boyname = "霍图",
        firstname = "海拉",
        girlname = "薇娜",
    },
    {
        boyname = "杰图",
        firstname = "洛拉",
        girlname = "茜娜",
    },
    {
        boyname = "凯图",
        firstname = "米拉",
        girlname = "葛娜",
    },
    {
        boyname = "雷图",
        firstname = "诺拉",
        girlname = "莉娜",
    },
    {
        boyname = "马图",
        firstname = "欧拉",
        girlname = "雅娜",
    },
    {
        boyname = "尼图",
        firstname = "帕拉",
        girlname = "黛娜",
    },
    {
        boyname = "奥图",
        firstname = "奎拉",
        girlname = "海娜",
    },
    {
        boyname = "彼图",
        firstname = "瑞拉",
        girlname = "美娜",
    },
    {
        boyname = "亚赫",
        firstname = "艾蒙",
        girlname = "安蒂",
    },
    {
        boyname = "布赫",
        firstname = "贝蒙",
        girlname = "爱蒂",
    },
    {
        boyname = "查赫",
        firstname = "卡蒙",
        girlname = "琳蒂",
    },
    {
        boyname = "迪赫",
        firstname = "达蒙",
        girlname = "妮蒂",
    },
    {
        boyname = "埃赫",
        firstname = "伊蒙",
        girlname = "贝蒂",
    },
    {
        boyname = "弗赫",
        firstname = "法蒙",
        girlname = "菲蒂",
    },
    {
        boyname = "吉赫",
        firstname = "格蒙",
        girlname = "娜蒂",
    },
    {
        boyname = "霍赫",
        firstname = "海蒙",
        girlname = "薇蒂",
    },
    {
        boyname = "杰赫",
        firstname = "洛蒙",
        girlname = "茜蒂",
    },
    {
        boyname = "凯赫",
        firstname = "米蒙",
        girlname = "葛蒂",
    },
    {
        boyname = "雷赫",
        firstname = "诺蒙",
        girlname = "莉蒂",
    },
    {
        boyname = "马赫",
        firstname = "欧蒙",
        girlname = "雅蒂",
    },
    {
        boyname = "尼赫",
        firstname = "帕蒙",
        girlname = "黛蒂",
    },
    {
        boyname = "奥赫",
        firstname = "奎蒙",
        girlname = "海蒂",
    },
    {
        boyname = "彼赫",
        firstname = "瑞蒙",
        girlname = "美蒂",
    },
    {
        boyname = "亚雄",
        firstname = "艾顿",
        girlname = "安婷",
    },
    {
        boyname = "布雄",
        firstname = "贝顿",
        girlname = "爱婷",
    },
    {
        boyname = "查雄",
        firstname = "卡顿",
        girlname = "琳婷",
    },
    {
        boyname = "迪雄",
        firstname = "达顿",
        girlname = "妮婷",
    },
    {
        boyname = "埃雄",
        firstname = "伊顿",
        girlname = "贝婷",
    },
    {
        boyname = "弗雄",
        firstname = "法顿",
        girlname = "菲婷",
    },
    {
        boyname = "吉雄",
        firstname = "格顿",
        girlname = "娜婷",
    },
    {
        boyname = "霍雄",
        firstname = "海顿",
        girlname = "薇婷",
    },
    {
        boyname = "杰雄",
        firstname = "洛顿",
        girlname = "茜婷",
    },
    {
        boyname = "凯雄",
        firstname = "米顿",
        girlname = "葛婷",
    },
    {
        boyname = "雷雄",
        firstname = "诺顿",
        girlname = "莉婷",
    },
    {
        boyname = "马雄",
        firstname = "欧顿",
        girlname = "雅婷",
    },
    {
        boyname = "尼雄",
        firstname = "帕顿",
        girlname = "黛婷",
    },
    {
        boyname = "奥雄",
        firstname = "奎顿",
        girlname = "海婷",
    },
    {
        boyname = "彼雄",
        firstname = "瑞顿",
        girlname = "美婷",
    },
    {
        boyname = "亚刚",
        firstname = "艾伦",
        girlname = "安莎",
    },
    {
        boyname = "布刚",
        firstname = "贝伦",
        girlname = "爱菲",
    },
    {
        boyname = "查刚",
        firstname = "卡伦",
        girlname = "琳菲",
    },
    {
        boyname = "迪刚",
        firstname = "达伦",
        girlname = "妮菲",
    },
    {
        boyname = "埃刚",
        firstname = "伊伦",
        girlname = "贝菲",
    },
    {
        boyname = "弗刚",
        firstname = "法伦",
        girlname = "菲菲",
    },
    {
        boyname = "吉刚",
        firstname = "格伦",
        girlname = "娜菲",
    },
    {
        boyname = "霍刚",
        firstname = "海伦",
        girlname = "薇菲",
    },
    {
        boyname = "杰刚",
        firstname = "洛伦",
        girlname = "茜菲",
    },
    {
        boyname = "凯刚",
        firstname = "米伦",
        girlname = "葛菲",
    },
    {
        boyname = "雷刚",
        firstname = "诺伦",
        girlname = "莉菲",
    },
    {
        boyname = "马刚",
        firstname = "欧伦",
        girlname = "雅菲",
    },
    {
        boyname = "尼刚",
        firstname = "帕伦",
        girlname = "黛菲",
    },
    {
        boyname = "奥刚",
        firstname = "奎伦",
        girlname = "海菲",
    },
    {
        boyname = "彼刚",
        firstname = "瑞伦",
        girlname = "美菲",
    },
    {
        boyname = "亚烈",
        firstname = "艾克",
        girlname = "安蕾",
    },
    {
        boyname = "布烈",
        firstname = "贝克",
        girlname = "爱蕾",
    },
    {
        boyname = "查烈",
        firstname = "卡克",
        girlname = "琳蕾",
    },
    {
        boyname = "迪烈",
        firstname = "达克",
        girlname = "妮蕾",
    },
    {
        boyname = "埃烈",
        firstname = "伊克",
        girlname = "贝蕾",
    },
    {
        boyname = "弗烈",
        firstname = "法克",
        girlname = "菲蕾",
    },
    {
        boyname = "吉烈",
        firstname = "格克",
        girlname = "娜蕾",
    },
    {
        boyname = "霍烈",
        firstname = "海克",
        girlname = "薇蕾",
    },
    {
        boyname = "杰烈",
        firstname = "洛克",
        girlname = "茜蕾",
    },
    {
        boyname = "凯烈",
        firstname = "米克",
        girlname = "葛蕾",
    },
    {
        boyname = "雷烈",
        firstname = "诺克",
        girlname = "莉蕾",
    },
    {
        boyname = "马烈",
        firstname = "欧克",
        girlname = "雅蕾",
    },
    {
        boyname = "尼烈",
        firstname = "帕克",
        girlname = "黛蕾",
    },
    {
        boyname = "奥烈",
        firstname = "奎克",
        girlname = "海蕾",
    },
    {
        boyname = "彼烈",
        firstname = "瑞克",
        girlname = "美蕾",
    },
    {
        boyname = "亚锋",
        firstname = "艾森",
        girlname = "安雯",
    },
    {
        boyname = "布锋",
        firstname = "贝森",
        girlname = "爱雯",
    },
    {
        boyname = "查锋",
        firstname = "卡森",
        girlname = "琳雯",
    },
    {
        boyname = "迪锋",
        firstname = "达森",
        girlname = "妮雯",
    },
    {
        boyname = "埃锋",
        firstname = "伊森",
        girlname = "贝雯",
    },
    {
        boyname = "弗锋",
        firstname = "法森",
        girlname = "菲雯",
    },
    {
        boyname = "吉锋",
        firstname = "格森",
        girlname = "娜雯",
    },
    {
        boyname = "霍锋",
        firstname = "海森",
        girlname = "薇雯",
    },
    {
        boyname = "杰锋",
        firstname = "洛森",
        girlname = "茜雯",
    },
    {
        boyname = "凯锋",
        firstname = "米森",
        girlname = "葛雯",
    },
    {
        boyname = "雷锋",
        firstname = "诺森",
        girlname = "莉雯",
    },
    {
        boyname = "马锋",
        firstname = "欧森",
        girlname = "雅雯",
    },
    {
        boyname = "尼锋",
        firstname = "帕森",
        girlname = "黛雯",
    },
    {
        boyname = "奥锋",
        firstname = "奎森",
        girlname = "海雯",
    },
    {
        boyname = "彼锋",
        firstname = "瑞森",
        girlname = "美雯",
    },
    {
        boyname = "亚岩",
        firstname = "艾维",
        girlname = "安朵",
    },
    {
        boyname = "布岩",
        firstname = "贝维",
        girlname = "爱朵",
    },
    {
        boyname = "查岩",
        firstname = "卡维",
        girlname = "琳朵",
    },
    {
        boyname = "迪岩",
        firstname = "达维",
        girlname = "妮朵",
    },
    {
        boyname = "埃岩",
        firstname = "伊维",
        girlname = "贝朵",
    },
    {
        boyname = "弗岩",
        firstname = "法维",
        girlname = "菲朵",
    },
    {
        boyname = "吉岩",
        firstname = "格维",
        girlname = "娜朵",
    },
    {
        boyname = "霍岩",
        firstname = "海维",
        girlname = "薇朵",
    },
    {
        boyname = "杰岩",
        firstname = "洛维",
        girlname = "茜朵",
    },
    {
        boyname = "凯岩",
        firstname = "米维",
        girlname = "葛朵",
    },
    {
        boyname = "雷岩",
        firstname = "诺维",
        girlname = "莉朵",
    },
    {
        boyname = "马岩",
        firstname = "欧维",
        girlname = "雅朵",
    },
    {
        boyname = "尼岩",
        firstname = "帕维",
        girlname = "黛朵",
    },
    {
        boyname = "奥岩",
        firstname = "奎维",
        girlname = "海朵",
    },
    {
        boyname = "彼岩",
        firstname = "瑞维",
        girlname = "美朵",
    },
}
return rndname
