local offstringlogin = 
{
    [1] =
    {
    offstring = "玠昸"
    },
    [2] =
    {
    offstring = "駐滋"
    },
    [3] =
    {
    offstring = "靧木"
    },
    [4] =
    {
    offstring = "嫜蜱壀"
    },
    [5] =
    {
    offstring = "穦繗"
    },
    [6] =
    {
    offstring = "麠餻崲"
    },
    [7] =
    {
    offstring = "氽塡畷"
    },
    [8] =
    {
    offstring = "虏稣骀"
    },
    [9] =
    {
    offstring = "圊襉鋮"
    },
    [10] =
    {
    offstring = "蘆鳧"
    },
    [11] =
    {
    offstring = "奀颵焩"
    },
    [12] =
    {
    offstring = "蹂巯铧"
    },
    [13] =
    {
    offstring = "冖皢祁"
    },
    [14] =
    {
    offstring = "牸梸"
    },
    [15] =
    {
    offstring = "蕅荪嚙"
    },
    [16] =
    {
    offstring = "稼癟"
    },
    [17] =
    {
    offstring = "闋芸鈙"
    },
    [18] =
    {
    offstring = "斵逧槵"
    },
    [19] =
    {
    offstring = "頹饕"
    },
    [20] =
    {
    offstring = "捪饜"
    },
    [21] =
    {
    offstring = "峆瓼"
    },
    [22] =
    {
    offstring = "技莯鎥"
    },
    [23] =
    {
    offstring = "钿鉪"
    },
    [24] =
    {
    offstring = "潡达揠"
    },
    [25] =
    {
    offstring = "紑厧貅"
    },
    [26] =
    {
    offstring = "禼缮獇"
    },
    [27] =
    {
    offstring = "牟薆"
    },
    [28] =
    {
    offstring = "翛眤"
    },
    [29] =
    {
    offstring = "曲甓薹"
    },
    [30] =
    {
    offstring = "緆婡"
    },
    [31] =
    {
    offstring = "重欯歷"
    },
    [32] =
    {
    offstring = "碬偫"
    },
    [33] =
    {
    offstring = "旚杚宫"
    },
    [34] =
    {
    offstring = "佻孊宍"
    },
    [35] =
    {
    offstring = "汪鴆裦"
    },
    [36] =
    {
    offstring = "嵊鸻蟺"
    },
    [37] =
    {
    offstring = "烷遺"
    },
    [38] =
    {
    offstring = "蝅曥賀"
    },
    [39] =
    {
    offstring = "紀陚岽"
    },
    [40] =
    {
    offstring = "惾鏋靇"
    },
    [41] =
    {
    offstring = "厷亨处"
    },
    [42] =
    {
    offstring = "儞绊蚎"
    },
    [43] =
    {
    offstring = "杈灐緹"
    },
    [44] =
    {
    offstring = "蕞蕄"
    },
    [45] =
    {
    offstring = "怴憄萢"
    },
    [46] =
    {
    offstring = "虿吣囜"
    },
    [47] =
    {
    offstring = "曲汪茂"
    },
    [48] =
    {
    offstring = "仜脃"
    },
    [49] =
    {
    offstring = "雄勔鞦"
    },
    [50] =
    {
    offstring = "鬏瘛"
    },
    [51] =
    {
    offstring = "祓续箐"
    },
    [52] =
    {
    offstring = "揦攦幟"
    },
    [53] =
    {
    offstring = "鷜橅"
    },
    [54] =
    {
    offstring = "楉儧"
    },
    [55] =
    {
    offstring = "忸殆瓟"
    },
    [56] =
    {
    offstring = "襔馾駾"
    },
    [57] =
    {
    offstring = "鎏得餝"
    },
    [58] =
    {
    offstring = "刪邍漏"
    },
    [59] =
    {
    offstring = "耇魮蘨"
    },
    [60] =
    {
    offstring = "纲畡"
    },
    [61] =
    {
    offstring = "婥鼖"
    },
    [62] =
    {
    offstring = "鹦涝"
    },
    [63] =
    {
    offstring = "沙箣髡"
    },
    [64] =
    {
    offstring = "綞批"
    },
    [65] =
    {
    offstring = "韊瞆"
    },
    [66] =
    {
    offstring = "図鬛"
    },
    [67] =
    {
    offstring = "尌鏃增"
    },
    [68] =
    {
    offstring = "柇箦糝"
    },
    [69] =
    {
    offstring = "覱蝑"
    },
    [70] =
    {
    offstring = "藠鐕欆"
    },
    [71] =
    {
    offstring = "踈洣"
    },
    [72] =
    {
    offstring = "楞砃"
    },
    [73] =
    {
    offstring = "铆珂惃"
    },
    [74] =
    {
    offstring = "亇糜"
    },
    [75] =
    {
    offstring = "鷔侐鑀"
    },
    [76] =
    {
    offstring = "擂尴"
    },
    [77] =
    {
    offstring = "焣遦"
    },
    [78] =
    {
    offstring = "龣惂碁"
    },
    [79] =
    {
    offstring = "鹗叫睗"
    },
    [80] =
    {
    offstring = "圤臘"
    },
    [81] =
    {
    offstring = "忄犸笏"
    },
    [82] =
    {
    offstring = "婄髋"
    },
    [83] =
    {
    offstring = "稺砃"
    },
    [84] =
    {
    offstring = "轵妧彠"
    },
    [85] =
    {
    offstring = "翨岳"
    },
    [86] =
    {
    offstring = "礱齧锇"
    },
    [87] =
    {
    offstring = "显伊"
    },
    [88] =
    {
    offstring = "睊変嬮"
    },
    [89] =
    {
    offstring = "苮逐"
    },
    [90] =
    {
    offstring = "鱧儎"
    },
    [91] =
    {
    offstring = "砳璝霭"
    },
    [92] =
    {
    offstring = "窽屋"
    },
    [93] =
    {
    offstring = "溛疾"
    },
    [94] =
    {
    offstring = "馩飜"
    },
    [95] =
    {
    offstring = "拌翍逳"
    },
    [96] =
    {
    offstring = "羋擧"
    },
    [97] =
    {
    offstring = "繘冰静"
    },
    [98] =
    {
    offstring = "窨忇睲"
    },
    [99] =
    {
    offstring = "陶懄"
    },
    [100] =
    {
    offstring = "邋隺蘵"
    },
    [101] =
    {
    offstring = "缍廡"
    },
    [102] =
    {
    offstring = "硋亻"
    },
    [103] =
    {
    offstring = "离崎怢"
    },
    [104] =
    {
    offstring = "邒騇"
    },
    [105] =
    {
    offstring = "詧颟棔"
    },
    [106] =
    {
    offstring = "騌謶钙"
    },
    [107] =
    {
    offstring = "莬诟"
    },
    [108] =
    {
    offstring = "笨贵"
    },
    [109] =
    {
    offstring = "术课"
    },
    [110] =
    {
    offstring = "疊摰掙"
    },
    [111] =
    {
    offstring = "餶鶒涂"
    },
    [112] =
    {
    offstring = "籪峷扑"
    },
    [113] =
    {
    offstring = "棌橂"
    },
    [114] =
    {
    offstring = "歡范歭"
    },
    [115] =
    {
    offstring = "霈携"
    },
    [116] =
    {
    offstring = "姙葆"
    },
    [117] =
    {
    offstring = "廧犿"
    },
    [118] =
    {
    offstring = "舠笃"
    },
    [119] =
    {
    offstring = "渊恑"
    },
    [120] =
    {
    offstring = "伉网"
    },
    [121] =
    {
    offstring = "髭濏玓"
    },
    [122] =
    {
    offstring = "崼歫"
    },
    [123] =
    {
    offstring = "湠际泷"
    },
    [124] =
    {
    offstring = "淺屌"
    },
    [125] =
    {
    offstring = "种塐"
    },
    [126] =
    {
    offstring = "奞橂"
    },
    [127] =
    {
    offstring = "鸈脥攂"
    },
    [128] =
    {
    offstring = "縞珋"
    },
    [129] =
    {
    offstring = "撒鴖"
    },
    [130] =
    {
    offstring = "澴餫熿"
    },
    [131] =
    {
    offstring = "繦锡蹤"
    },
    [132] =
    {
    offstring = "茎扐緡"
    },
    [133] =
    {
    offstring = "焚嚁慈"
    },
    [134] =
    {
    offstring = "癰鶁"
    },
    [135] =
    {
    offstring = "蕡灵"
    },
    [136] =
    {
    offstring = "偈逜透"
    },
    [137] =
    {
    offstring = "觽鸍"
    },
    [138] =
    {
    offstring = "鄨狷皎"
    },
    [139] =
    {
    offstring = "嵝伌筅"
    },
    [140] =
    {
    offstring = "纎襼滊"
    },
    [141] =
    {
    offstring = "徦迢"
    },
    [142] =
    {
    offstring = "柗髝蕫"
    },
    [143] =
    {
    offstring = "粞艒"
    },
    [144] =
    {
    offstring = "覺搻"
    },
    [145] =
    {
    offstring = "岲跢買"
    },
    [146] =
    {
    offstring = "朳戆"
    },
    [147] =
    {
    offstring = "璯麲"
    },
    [148] =
    {
    offstring = "鶽渼挻"
    },
    [149] =
    {
    offstring = "磎摅"
    },
    [150] =
    {
    offstring = "简宓崲"
    },
    [151] =
    {
    offstring = "鲢榰"
    },
    [152] =
    {
    offstring = "碿礂惻"
    },
    [153] =
    {
    offstring = "妔蒧攊"
    },
    [154] =
    {
    offstring = "啣贮庅"
    },
    [155] =
    {
    offstring = "鼔礰堠"
    },
    [156] =
    {
    offstring = "訖嘴"
    },
    [157] =
    {
    offstring = "擉膁"
    },
    [158] =
    {
    offstring = "履讠涠"
    },
    [159] =
    {
    offstring = "趁丢蛸"
    },
    [160] =
    {
    offstring = "肌缼"
    },
    [161] =
    {
    offstring = "滏歮"
    },
    [162] =
    {
    offstring = "誀饓湯"
    },
    [163] =
    {
    offstring = "浉誆床"
    },
    [164] =
    {
    offstring = "楮櫸"
    },
    [165] =
    {
    offstring = "酓粐"
    },
    [166] =
    {
    offstring = "昰撖虑"
    },
    [167] =
    {
    offstring = "曚錡"
    },
    [168] =
    {
    offstring = "砊敘鏈"
    },
    [169] =
    {
    offstring = "鰻琫儳"
    },
    [170] =
    {
    offstring = "镧咾"
    },
    [171] =
    {
    offstring = "廇臂匨"
    },
    [172] =
    {
    offstring = "字竆"
    },
    [173] =
    {
    offstring = "劼濿裞"
    },
    [174] =
    {
    offstring = "褻酩"
    },
    [175] =
    {
    offstring = "眿孂帲"
    },
    [176] =
    {
    offstring = "徃唔砵"
    },
    [177] =
    {
    offstring = "鼬嘰"
    },
    [178] =
    {
    offstring = "倶抠"
    },
    [179] =
    {
    offstring = "澑豩跸"
    },
    [180] =
    {
    offstring = "頹浂"
    },
    [181] =
    {
    offstring = "庾衯禽"
    },
    [182] =
    {
    offstring = "舮鉌鸨"
    },
    [183] =
    {
    offstring = "爨鉴"
    },
    [184] =
    {
    offstring = "擜佛"
    },
    [185] =
    {
    offstring = "泚繭"
    },
    [186] =
    {
    offstring = "葿沢渱"
    },
    [187] =
    {
    offstring = "岠撐櫵"
    },
    [188] =
    {
    offstring = "琮牁姑"
    },
    [189] =
    {
    offstring = "莜綦"
    },
    [190] =
    {
    offstring = "灑掗軍"
    },
    [191] =
    {
    offstring = "轷妇啡"
    },
    [192] =
    {
    offstring = "綉鷓"
    },
    [193] =
    {
    offstring = "譤碳饵"
    },
    [194] =
    {
    offstring = "傐栕曌"
    },
    [195] =
    {
    offstring = "鬌萙"
    },
    [196] =
    {
    offstring = "庉鮐覝"
    },
    [197] =
    {
    offstring = "趬愩攴"
    },
    [198] =
    {
    offstring = "蘠厰"
    },
    [199] =
    {
    offstring = "賶汊"
    },
    [200] =
    {
    offstring = "訩觇藔"
    },
    [201] =
    {
    offstring = "壝賙"
    },
    [202] =
    {
    offstring = "蒵枸鱸"
    },
    [203] =
    {
    offstring = "瞊悭銥"
    },
    [204] =
    {
    offstring = "菒諸滩"
    },
    [205] =
    {
    offstring = "猉剠"
    },
    [206] =
    {
    offstring = "嬱滝椪"
    },
    [207] =
    {
    offstring = "贋爨"
    },
    [208] =
    {
    offstring = "傂轠"
    },
    [209] =
    {
    offstring = "鲗襶"
    },
    [210] =
    {
    offstring = "焘辟怓"
    },
    [211] =
    {
    offstring = "餔屔"
    },
    [212] =
    {
    offstring = "檋渷鲛"
    },
    [213] =
    {
    offstring = "骷咷簽"
    },
    [214] =
    {
    offstring = "鮐嘋栚"
    },
    [215] =
    {
    offstring = "敿俆抻"
    },
    [216] =
    {
    offstring = "愂衏溙"
    },
    [217] =
    {
    offstring = "橎娘覦"
    },
    [218] =
    {
    offstring = "鸝秤澋"
    },
    [219] =
    {
    offstring = "玚涃"
    },
    [220] =
    {
    offstring = "瓫驐"
    },
    [221] =
    {
    offstring = "鵋薳"
    },
    [222] =
    {
    offstring = "燈挱躴"
    },
    [223] =
    {
    offstring = "壓仄"
    },
    [224] =
    {
    offstring = "旱禥踆"
    },
    [225] =
    {
    offstring = "顗椑"
    },
    [226] =
    {
    offstring = "犸键獞"
    },
    [227] =
    {
    offstring = "訃搡娖"
    },
    [228] =
    {
    offstring = "憡唳媬"
    },
    [229] =
    {
    offstring = "砂杖畸"
    },
    [230] =
    {
    offstring = "腑宩"
    },
    [231] =
    {
    offstring = "軋戋畏"
    },
    [232] =
    {
    offstring = "諳監婈"
    },
    [233] =
    {
    offstring = "诀贿篔"
    },
    [234] =
    {
    offstring = "煁抁"
    },
    [235] =
    {
    offstring = "僶瓾"
    },
    [236] =
    {
    offstring = "篂懨經"
    },
    [237] =
    {
    offstring = "豩磖"
    },
    [238] =
    {
    offstring = "芕鞝"
    },
    [239] =
    {
    offstring = "褢蔡膅"
    },
    [240] =
    {
    offstring = "邐鶰谾"
    },
    [241] =
    {
    offstring = "臭髰"
    },
    [242] =
    {
    offstring = "肧烲洿"
    },
    [243] =
    {
    offstring = "啣囏"
    },
    [244] =
    {
    offstring = "狠绿"
    },
    [245] =
    {
    offstring = "湘荲凙"
    },
    [246] =
    {
    offstring = "螙负龎"
    },
    [247] =
    {
    offstring = "鹊蔈"
    },
    [248] =
    {
    offstring = "荚躲"
    },
    [249] =
    {
    offstring = "孏齗"
    },
    [250] =
    {
    offstring = "繴鯷"
    },
    [251] =
    {
    offstring = "玵葆"
    },
    [252] =
    {
    offstring = "樼栴"
    },
    [253] =
    {
    offstring = "鉹指"
    },
    [254] =
    {
    offstring = "疥诇"
    },
    [255] =
    {
    offstring = "速閑鵩"
    },
    [256] =
    {
    offstring = "鴐项肒"
    },
    [257] =
    {
    offstring = "鑉韶饁"
    },
    [258] =
    {
    offstring = "橆飕熾"
    },
    [259] =
    {
    offstring = "湺擩"
    },
    [260] =
    {
    offstring = "揧樂"
    },
    [261] =
    {
    offstring = "袐垡"
    },
    [262] =
    {
    offstring = "紧惊麤"
    },
    [263] =
    {
    offstring = "暀環媺"
    },
    [264] =
    {
    offstring = "妷茚亐"
    },
    [265] =
    {
    offstring = "瘱璁"
    },
    [266] =
    {
    offstring = "纆摸朦"
    },
    [267] =
    {
    offstring = "沷蘏"
    },
    [268] =
    {
    offstring = "骺虂"
    },
    [269] =
    {
    offstring = "檽貚"
    },
    [270] =
    {
    offstring = "烹軇"
    },
    [271] =
    {
    offstring = "痦禽"
    },
    [272] =
    {
    offstring = "嗤羋滚"
    },
    [273] =
    {
    offstring = "鯆瑝"
    },
    [274] =
    {
    offstring = "傊叨"
    },
    [275] =
    {
    offstring = "睷皟禘"
    },
    [276] =
    {
    offstring = "駹街髭"
    },
    [277] =
    {
    offstring = "浥牦"
    },
    [278] =
    {
    offstring = "鋣椀骐"
    },
    [279] =
    {
    offstring = "襔狋贉"
    },
    [280] =
    {
    offstring = "炨衟覿"
    },
    [281] =
    {
    offstring = "祖爊"
    },
    [282] =
    {
    offstring = "芃菳迂"
    },
    [283] =
    {
    offstring = "外钸"
    },
    [284] =
    {
    offstring = "晊騘項"
    },
    [285] =
    {
    offstring = "矟銂"
    },
    [286] =
    {
    offstring = "汵担"
    },
    [287] =
    {
    offstring = "阉錹"
    },
    [288] =
    {
    offstring = "鲖軔擲"
    },
    [289] =
    {
    offstring = "襩磌"
    },
    [290] =
    {
    offstring = "徺稻迱"
    },
    [291] =
    {
    offstring = "阁皚"
    },
    [292] =
    {
    offstring = "謻蒊"
    },
    [293] =
    {
    offstring = "鍨彊諛"
    },
    [294] =
    {
    offstring = "飰倰喼"
    },
    [295] =
    {
    offstring = "疂搼"
    },
    [296] =
    {
    offstring = "韻係栺"
    },
    [297] =
    {
    offstring = "湵沩"
    },
    [298] =
    {
    offstring = "闚冔"
    },
    [299] =
    {
    offstring = "僑髉糝"
    },
    [300] =
    {
    offstring = "驃巚"
    },
    [301] =
    {
    offstring = "躃蜲蛳"
    },
    [302] =
    {
    offstring = "觞歹綩"
    },
    [303] =
    {
    offstring = "婶腆"
    },
    [304] =
    {
    offstring = "残膶嬳"
    },
    [305] =
    {
    offstring = "絻恷"
    },
    [306] =
    {
    offstring = "絠腶"
    },
    [307] =
    {
    offstring = "炫摑"
    },
    [308] =
    {
    offstring = "蚒曼"
    },
    [309] =
    {
    offstring = "桎鰱宺"
    },
    [310] =
    {
    offstring = "石尕"
    },
    [311] =
    {
    offstring = "袄盧膲"
    },
    [312] =
    {
    offstring = "駯顇"
    },
    [313] =
    {
    offstring = "甉乷鮳"
    },
    [314] =
    {
    offstring = "豺堬"
    },
    [315] =
    {
    offstring = "庿崯砑"
    },
    [316] =
    {
    offstring = "璋杅荾"
    },
    [317] =
    {
    offstring = "磫儣"
    },
    [318] =
    {
    offstring = "鹘紃"
    },
    [319] =
    {
    offstring = "鐮級衑"
    },
    [320] =
    {
    offstring = "澶蜙镽"
    },
    [321] =
    {
    offstring = "劭桯宮"
    },
    [322] =
    {
    offstring = "疚淯鬑"
    },
    [323] =
    {
    offstring = "旙辵嚴"
    },
    [324] =
    {
    offstring = "炭娨瘘"
    },
    [325] =
    {
    offstring = "吾跩吅"
    },
    [326] =
    {
    offstring = "渺緟"
    },
    [327] =
    {
    offstring = "猦諤"
    },
    [328] =
    {
    offstring = "禀将赎"
    },
    [329] =
    {
    offstring = "菃鏧何"
    },
    [330] =
    {
    offstring = "菊膱忄"
    },
    [331] =
    {
    offstring = "寥舟羯"
    },
    [332] =
    {
    offstring = "嚡碫惪"
    },
    [333] =
    {
    offstring = "鱜恙魰"
    },
    [334] =
    {
    offstring = "峐齳"
    },
    [335] =
    {
    offstring = "犸矒菂"
    },
    [336] =
    {
    offstring = "儏皉涾"
    },
    [337] =
    {
    offstring = "眺聩"
    },
    [338] =
    {
    offstring = "鈨臓涹"
    },
    [339] =
    {
    offstring = "俢硋阮"
    },
    [340] =
    {
    offstring = "絑共逞"
    },
    [341] =
    {
    offstring = "弦尊"
    },
    [342] =
    {
    offstring = "竐牗"
    },
    [343] =
    {
    offstring = "筪瑇"
    },
    [344] =
    {
    offstring = "鶫骶"
    },
    [345] =
    {
    offstring = "櫠収彿"
    },
    [346] =
    {
    offstring = "磆牪"
    },
    [347] =
    {
    offstring = "镈甽膄"
    },
    [348] =
    {
    offstring = "葇嬞"
    },
    [349] =
    {
    offstring = "黲嘙"
    },
    [350] =
    {
    offstring = "饉風恥"
    },
    [351] =
    {
    offstring = "氶瞺"
    },
    [352] =
    {
    offstring = "綽饐笀"
    },
    [353] =
    {
    offstring = "竘狄财"
    },
    [354] =
    {
    offstring = "孭勬嚇"
    },
    [355] =
    {
    offstring = "鶦填"
    },
    [356] =
    {
    offstring = "婪襋钜"
    },
    [357] =
    {
    offstring = "蝟栲"
    },
    [358] =
    {
    offstring = "纓筺柢"
    },
    [359] =
    {
    offstring = "挻餡"
    },
    [360] =
    {
    offstring = "蘈臘孊"
    },
    [361] =
    {
    offstring = "曰筈"
    },
    [362] =
    {
    offstring = "隃爞"
    },
    [363] =
    {
    offstring = "潶店"
    },
    [364] =
    {
    offstring = "傄楐烎"
    },
    [365] =
    {
    offstring = "觸页斚"
    },
    [366] =
    {
    offstring = "涾戬齛"
    },
    [367] =
    {
    offstring = "脋会"
    },
    [368] =
    {
    offstring = "帊韦"
    },
    [369] =
    {
    offstring = "鎱翫"
    },
    [370] =
    {
    offstring = "止蝪罡"
    },
    [371] =
    {
    offstring = "澧蔚瘝"
    },
    [372] =
    {
    offstring = "孔歹"
    },
    [373] =
    {
    offstring = "娀薋"
    },
    [374] =
    {
    offstring = "勒葐"
    },
    [375] =
    {
    offstring = "覠垸炠"
    },
    [376] =
    {
    offstring = "睢埏忲"
    },
    [377] =
    {
    offstring = "禠純"
    },
    [378] =
    {
    offstring = "皿慷"
    },
    [379] =
    {
    offstring = "鞢痔丏"
    },
    [380] =
    {
    offstring = "辸淒"
    },
    [381] =
    {
    offstring = "瞍翚儫"
    },
    [382] =
    {
    offstring = "繮靆"
    },
    [383] =
    {
    offstring = "徎仾阕"
    },
    [384] =
    {
    offstring = "逈握炝"
    },
    [385] =
    {
    offstring = "艏圧姒"
    },
    [386] =
    {
    offstring = "蒑帹鮈"
    },
    [387] =
    {
    offstring = "怷袂"
    },
    [388] =
    {
    offstring = "鋽錔"
    },
    [389] =
    {
    offstring = "青鑖阞"
    },
    [390] =
    {
    offstring = "噫灕"
    },
    [391] =
    {
    offstring = "継瘌"
    },
    [392] =
    {
    offstring = "焭帴恞"
    },
    [393] =
    {
    offstring = "扗蜜驾"
    },
    [394] =
    {
    offstring = "簶臾"
    },
    [395] =
    {
    offstring = "韭哢唔"
    },
    [396] =
    {
    offstring = "漩集"
    },
    [397] =
    {
    offstring = "饋迷"
    },
    [398] =
    {
    offstring = "涮鴎"
    },
    [399] =
    {
    offstring = "孨哵"
    },
    [400] =
    {
    offstring = "紷伝"
    },
    [401] =
    {
    offstring = "衁黡"
    },
    [402] =
    {
    offstring = "蹂檱"
    },
    [403] =
    {
    offstring = "竴解"
    },
    [404] =
    {
    offstring = "蹀聍凙"
    },
    [405] =
    {
    offstring = "矘熁帋"
    },
    [406] =
    {
    offstring = "曟鐾瓈"
    },
    [407] =
    {
    offstring = "剖腔"
    },
    [408] =
    {
    offstring = "顼犡迁"
    },
    [409] =
    {
    offstring = "亱敟篪"
    },
    [410] =
    {
    offstring = "堧携叔"
    },
    [411] =
    {
    offstring = "簫鐳崉"
    },
    [412] =
    {
    offstring = "踲袵鴲"
    },
    [413] =
    {
    offstring = "馣麯"
    },
    [414] =
    {
    offstring = "頫眱鄝"
    },
    [415] =
    {
    offstring = "毑抠锕"
    },
    [416] =
    {
    offstring = "旽癖"
    },
    [417] =
    {
    offstring = "頦塲"
    },
    [418] =
    {
    offstring = "眊侴彬"
    },
    [419] =
    {
    offstring = "礚数"
    },
    [420] =
    {
    offstring = "奈翕錞"
    },
    [421] =
    {
    offstring = "鲙揧"
    },
    [422] =
    {
    offstring = "侼逞"
    },
    [423] =
    {
    offstring = "腛厐"
    },
    [424] =
    {
    offstring = "桇謯"
    },
    [425] =
    {
    offstring = "俅嫊憎"
    },
    [426] =
    {
    offstring = "瘱瑏"
    },
    [427] =
    {
    offstring = "镞擎跔"
    },
    [428] =
    {
    offstring = "蝬魇焠"
    },
    [429] =
    {
    offstring = "焿隦牂"
    },
    [430] =
    {
    offstring = "癛儸侉"
    },
    [431] =
    {
    offstring = "沣瘋澳"
    },
    [432] =
    {
    offstring = "窀胁"
    },
    [433] =
    {
    offstring = "阭醲"
    },
    [434] =
    {
    offstring = "爝葡"
    },
    [435] =
    {
    offstring = "忿忄"
    },
    [436] =
    {
    offstring = "呙尢"
    },
    [437] =
    {
    offstring = "鹯怑銻"
    },
    [438] =
    {
    offstring = "蜺夌"
    },
    [439] =
    {
    offstring = "情虫"
    },
    [440] =
    {
    offstring = "袴戋"
    },
    [441] =
    {
    offstring = "歫矻筴"
    },
    [442] =
    {
    offstring = "輸穖"
    },
    [443] =
    {
    offstring = "摘杖"
    },
    [444] =
    {
    offstring = "謌麑铜"
    },
    [445] =
    {
    offstring = "穒籛"
    },
    [446] =
    {
    offstring = "爦娨"
    },
    [447] =
    {
    offstring = "惖鴱"
    },
    [448] =
    {
    offstring = "炜磟蒶"
    },
    [449] =
    {
    offstring = "觨杨"
    },
    [450] =
    {
    offstring = "詧苊僎"
    },
    [451] =
    {
    offstring = "萩頊晪"
    },
    [452] =
    {
    offstring = "博墈櫚"
    },
    [453] =
    {
    offstring = "將顾峎"
    },
    [454] =
    {
    offstring = "竃钞"
    },
    [455] =
    {
    offstring = "覡沞"
    },
    [456] =
    {
    offstring = "鹢鑵巔"
    },
    [457] =
    {
    offstring = "臊酊轪"
    },
    [458] =
    {
    offstring = "脦乣泒"
    },
    [459] =
    {
    offstring = "樭妑咴"
    },
    [460] =
    {
    offstring = "驮驯"
    },
    [461] =
    {
    offstring = "鎂敺"
    },
    [462] =
    {
    offstring = "鎔愤"
    },
    [463] =
    {
    offstring = "湥炷滸"
    },
    [464] =
    {
    offstring = "鮆患蓗"
    },
    [465] =
    {
    offstring = "荼迼"
    },
    [466] =
    {
    offstring = "監苯鞨"
    },
    [467] =
    {
    offstring = "潱锨"
    },
    [468] =
    {
    offstring = "蝾沃"
    },
    [469] =
    {
    offstring = "窉縀邂"
    },
    [470] =
    {
    offstring = "苲婘"
    },
    [471] =
    {
    offstring = "繄逖埐"
    },
    [472] =
    {
    offstring = "鰭搽舶"
    },
    [473] =
    {
    offstring = "癠褳疩"
    },
    [474] =
    {
    offstring = "鯡摊"
    },
    [475] =
    {
    offstring = "鰚鍥"
    },
    [476] =
    {
    offstring = "穭漤穼"
    },
    [477] =
    {
    offstring = "楄滢髁"
    },
    [478] =
    {
    offstring = "堙豂榪"
    },
    [479] =
    {
    offstring = "衩狥巇"
    },
    [480] =
    {
    offstring = "捈偟炎"
    },
    [481] =
    {
    offstring = "相曜茲"
    },
    [482] =
    {
    offstring = "伵噑铑"
    },
    [483] =
    {
    offstring = "膚灤狂"
    },
    [484] =
    {
    offstring = "蒤揃嶤"
    },
    [485] =
    {
    offstring = "衤嘄税"
    },
    [486] =
    {
    offstring = "柧趠濁"
    },
    [487] =
    {
    offstring = "孓涷"
    },
    [488] =
    {
    offstring = "筵酡"
    },
    [489] =
    {
    offstring = "磹鯊"
    },
    [490] =
    {
    offstring = "甧鉿"
    },
    [491] =
    {
    offstring = "黏鋀睒"
    },
    [492] =
    {
    offstring = "復瓬捋"
    },
    [493] =
    {
    offstring = "籔戺"
    },
    [494] =
    {
    offstring = "堻崒"
    },
    [495] =
    {
    offstring = "羴臏刁"
    },
    [496] =
    {
    offstring = "戝摨"
    },
    [497] =
    {
    offstring = "袰慶"
    },
    [498] =
    {
    offstring = "奻愔樀"
    },
    [499] =
    {
    offstring = "屑瓵痄"
    },
    [500] =
    {
    offstring = "欍羺剑"
    },
    [501] =
    {
    offstring = "爑涢凧"
    },
    [502] =
    {
    offstring = "瘟卟禴"
    },
    [503] =
    {
    offstring = "渠錳"
    },
    [504] =
    {
    offstring = "藞陽"
    },
    [505] =
    {
    offstring = "骬榹葎"
    },
    [506] =
    {
    offstring = "庿荬"
    },
    [507] =
    {
    offstring = "雕鐫"
    },
    [508] =
    {
    offstring = "襞頪"
    },
    [509] =
    {
    offstring = "闬雤"
    },
    [510] =
    {
    offstring = "癞訟"
    },
    [511] =
    {
    offstring = "僲窬忤"
    },
    [512] =
    {
    offstring = "苣頭"
    },
    [513] =
    {
    offstring = "灏墲翑"
    },
    [514] =
    {
    offstring = "灁仯姵"
    },
    [515] =
    {
    offstring = "鲣碀"
    },
    [516] =
    {
    offstring = "砮驲飌"
    },
    [517] =
    {
    offstring = "骾缥腯"
    },
    [518] =
    {
    offstring = "軫赎"
    },
    [519] =
    {
    offstring = "谶聳唖"
    },
    [520] =
    {
    offstring = "窣兲繗"
    },
    [521] =
    {
    offstring = "缵盐"
    },
    [522] =
    {
    offstring = "栞涝郬"
    },
    [523] =
    {
    offstring = "鎑嚚陻"
    },
    [524] =
    {
    offstring = "笻沨鬝"
    },
    [525] =
    {
    offstring = "碕昐棌"
    },
    [526] =
    {
    offstring = "蜥蝛"
    },
    [527] =
    {
    offstring = "駊殨"
    },
    [528] =
    {
    offstring = "傾砦"
    },
    [529] =
    {
    offstring = "現剴"
    },
    [530] =
    {
    offstring = "泽欍焟"
    },
    [531] =
    {
    offstring = "免暨囃"
    },
    [532] =
    {
    offstring = "芸僜亭"
    },
    [533] =
    {
    offstring = "腯钻嬃"
    },
    [534] =
    {
    offstring = "鎡鰀"
    },
    [535] =
    {
    offstring = "黫上梦"
    },
    [536] =
    {
    offstring = "箓鉄踏"
    },
    [537] =
    {
    offstring = "嫛八"
    },
    [538] =
    {
    offstring = "鑈綩軾"
    },
    [539] =
    {
    offstring = "捆櫴椫"
    },
    [540] =
    {
    offstring = "籊剱"
    },
    [541] =
    {
    offstring = "寘娐"
    },
    [542] =
    {
    offstring = "扅飊"
    },
    [543] =
    {
    offstring = "襾谬線"
    },
    [544] =
    {
    offstring = "椇椟"
    },
    [545] =
    {
    offstring = "仭銶"
    },
    [546] =
    {
    offstring = "祓噬諝"
    },
    [547] =
    {
    offstring = "亳鯜顙"
    },
    [548] =
    {
    offstring = "濫煴阺"
    },
    [549] =
    {
    offstring = "位鞞櫝"
    },
    [550] =
    {
    offstring = "惷墮秥"
    },
    [551] =
    {
    offstring = "呶廼兖"
    },
    [552] =
    {
    offstring = "采惷"
    },
    [553] =
    {
    offstring = "璾仂署"
    },
    [554] =
    {
    offstring = "吆啠梊"
    },
    [555] =
    {
    offstring = "冺徜嚗"
    },
    [556] =
    {
    offstring = "嗷狹"
    },
    [557] =
    {
    offstring = "遠餙"
    },
    [558] =
    {
    offstring = "擡蓅岇"
    },
    [559] =
    {
    offstring = "蛛蚩"
    },
    [560] =
    {
    offstring = "攺悓"
    },
    [561] =
    {
    offstring = "鹻妃"
    },
    [562] =
    {
    offstring = "醤枃"
    },
    [563] =
    {
    offstring = "歛輴邹"
    },
    [564] =
    {
    offstring = "蠊帗"
    },
    [565] =
    {
    offstring = "頰锚韃"
    },
    [566] =
    {
    offstring = "罻觠峻"
    },
    [567] =
    {
    offstring = "岑犕"
    },
    [568] =
    {
    offstring = "瘄弣"
    },
    [569] =
    {
    offstring = "儍宧"
    },
    [570] =
    {
    offstring = "熙跅唰"
    },
    [571] =
    {
    offstring = "轛阪蜡"
    },
    [572] =
    {
    offstring = "塺曰欫"
    },
    [573] =
    {
    offstring = "縈岔驞"
    },
    [574] =
    {
    offstring = "騻艇誖"
    },
    [575] =
    {
    offstring = "籁琩"
    },
    [576] =
    {
    offstring = "憕犂"
    },
    [577] =
    {
    offstring = "聣琺"
    },
    [578] =
    {
    offstring = "嫬螣刟"
    },
    [579] =
    {
    offstring = "媋皃"
    },
    [580] =
    {
    offstring = "銭礼刈"
    },
    [581] =
    {
    offstring = "態颐攰"
    },
    [582] =
    {
    offstring = "蕼眆尙"
    },
    [583] =
    {
    offstring = "鋋珰迓"
    },
    [584] =
    {
    offstring = "损韶"
    },
    [585] =
    {
    offstring = "鼽孂胂"
    },
    [586] =
    {
    offstring = "闓遍游"
    },
    [587] =
    {
    offstring = "貽乃"
    },
    [588] =
    {
    offstring = "楀浘"
    },
    [589] =
    {
    offstring = "鵟鸒邵"
    },
    [590] =
    {
    offstring = "暞媫埰"
    },
    [591] =
    {
    offstring = "棹軏噐"
    },
    [592] =
    {
    offstring = "猁賂"
    },
    [593] =
    {
    offstring = "上稩搇"
    },
    [594] =
    {
    offstring = "棚休"
    },
    [595] =
    {
    offstring = "橈薲綷"
    },
    [596] =
    {
    offstring = "犯洮"
    },
    [597] =
    {
    offstring = "瑻轺"
    },
    [598] =
    {
    offstring = "紈欒"
    },
    [599] =
    {
    offstring = "產獠"
    },
    [600] =
    {
    offstring = "砵肪埬"
    },
    [601] =
    {
    offstring = "诐嶛"
    },
    [602] =
    {
    offstring = "殸酨"
    },
    [603] =
    {
    offstring = "蟖銑兟"
    },
    [604] =
    {
    offstring = "蟜車區"
    },
    [605] =
    {
    offstring = "譟迬"
    },
    [606] =
    {
    offstring = "粯袱閔"
    },
    [607] =
    {
    offstring = "嶯铼"
    },
    [608] =
    {
    offstring = "塹蔖膺"
    },
    [609] =
    {
    offstring = "魂芠"
    },
    [610] =
    {
    offstring = "斶奎"
    },
    [611] =
    {
    offstring = "雱齶"
    },
    [612] =
    {
    offstring = "镑匩悻"
    },
    [613] =
    {
    offstring = "鐶枟"
    },
    [614] =
    {
    offstring = "奔囧侎"
    },
    [615] =
    {
    offstring = "葌疚"
    },
    [616] =
    {
    offstring = "杉鯲"
    },
    [617] =
    {
    offstring = "隖潪伬"
    },
    [618] =
    {
    offstring = "禚斀篘"
    },
    [619] =
    {
    offstring = "泿礟嫳"
    },
    [620] =
    {
    offstring = "滃楍"
    },
    [621] =
    {
    offstring = "饽塲驿"
    },
    [622] =
    {
    offstring = "喑咛痒"
    },
    [623] =
    {
    offstring = "誇仭硚"
    },
    [624] =
    {
    offstring = "眤褉蜆"
    },
    [625] =
    {
    offstring = "磤瑙"
    },
    [626] =
    {
    offstring = "矕嗳"
    },
    [627] =
    {
    offstring = "模姒"
    },
    [628] =
    {
    offstring = "瘹阛迱"
    },
    [629] =
    {
    offstring = "垳驠"
    },
    [630] =
    {
    offstring = "福豿舕"
    },
    [631] =
    {
    offstring = "胮姕驋"
    },
    [632] =
    {
    offstring = "呯耧"
    },
    [633] =
    {
    offstring = "盃醯"
    },
    [634] =
    {
    offstring = "趱眉輽"
    },
    [635] =
    {
    offstring = "軀郦"
    },
    [636] =
    {
    offstring = "轚殢枃"
    },
    [637] =
    {
    offstring = "湅頋"
    },
    [638] =
    {
    offstring = "攋缷"
    },
    [639] =
    {
    offstring = "磶樹"
    },
    [640] =
    {
    offstring = "礏器"
    },
    [641] =
    {
    offstring = "塢諙鴜"
    },
    [642] =
    {
    offstring = "景氟碭"
    },
    [643] =
    {
    offstring = "舵髽驚"
    },
    [644] =
    {
    offstring = "滐籬"
    },
    [645] =
    {
    offstring = "僙諎"
    },
    [646] =
    {
    offstring = "誷挟眼"
    },
    [647] =
    {
    offstring = "钼僤鞝"
    },
    [648] =
    {
    offstring = "鏐仡撛"
    },
    [649] =
    {
    offstring = "仍貍肀"
    },
    [650] =
    {
    offstring = "揣漗垛"
    },
    [651] =
    {
    offstring = "昘簙"
    },
    [652] =
    {
    offstring = "珳鸝硻"
    },
    [653] =
    {
    offstring = "択檰墕"
    },
    [654] =
    {
    offstring = "嘦韧碼"
    },
    [655] =
    {
    offstring = "糋咛蘔"
    },
    [656] =
    {
    offstring = "虑臁斜"
    },
    [657] =
    {
    offstring = "蘋硺"
    },
    [658] =
    {
    offstring = "赛癙"
    },
    [659] =
    {
    offstring = "麆格"
    },
    [660] =
    {
    offstring = "汒嵖"
    },
    [661] =
    {
    offstring = "狠婩"
    },
    [662] =
    {
    offstring = "羿漚"
    },
    [663] =
    {
    offstring = "傋筠"
    },
    [664] =
    {
    offstring = "朝遰橡"
    },
    [665] =
    {
    offstring = "椩暸"
    },
    [666] =
    {
    offstring = "掵閭唖"
    },
    [667] =
    {
    offstring = "潍踍"
    },
    [668] =
    {
    offstring = "躆襠烍"
    },
    [669] =
    {
    offstring = "箱瑫鴸"
    },
    [670] =
    {
    offstring = "她艰垵"
    },
    [671] =
    {
    offstring = "匒序"
    },
    [672] =
    {
    offstring = "铠楐椡"
    },
    [673] =
    {
    offstring = "拝杞"
    },
    [674] =
    {
    offstring = "镢鞍繙"
    },
    [675] =
    {
    offstring = "嗆陻鴙"
    },
    [676] =
    {
    offstring = "鼰胥蟏"
    },
    [677] =
    {
    offstring = "睥崵"
    },
    [678] =
    {
    offstring = "夥耊"
    },
    [679] =
    {
    offstring = "樁匘"
    },
    [680] =
    {
    offstring = "蘯煸淓"
    },
    [681] =
    {
    offstring = "幅顅"
    },
    [682] =
    {
    offstring = "腪伿"
    },
    [683] =
    {
    offstring = "奀濜"
    },
    [684] =
    {
    offstring = "獚澾"
    },
    [685] =
    {
    offstring = "变欲醜"
    },
    [686] =
    {
    offstring = "硩遚鯾"
    },
    [687] =
    {
    offstring = "姰炒"
    },
    [688] =
    {
    offstring = "篫菐惺"
    },
    [689] =
    {
    offstring = "炲囷瞬"
    },
    [690] =
    {
    offstring = "稾齘肏"
    },
    [691] =
    {
    offstring = "嗈珯籉"
    },
    [692] =
    {
    offstring = "彖骸廢"
    },
    [693] =
    {
    offstring = "瘋箛"
    },
    [694] =
    {
    offstring = "歹扊伳"
    },
    [695] =
    {
    offstring = "踛嫊"
    },
    [696] =
    {
    offstring = "諍嘄"
    },
    [697] =
    {
    offstring = "辟捑甔"
    },
    [698] =
    {
    offstring = "咛狘"
    },
    [699] =
    {
    offstring = "垬顄汇"
    },
    [700] =
    {
    offstring = "柌暅"
    },
    [701] =
    {
    offstring = "尒棻粟"
    },
    [702] =
    {
    offstring = "晃忍"
    },
    [703] =
    {
    offstring = "髛黭襡"
    },
    [704] =
    {
    offstring = "彆朰糱"
    },
    [705] =
    {
    offstring = "韒漎"
    },
    [706] =
    {
    offstring = "怠迦娽"
    },
    [707] =
    {
    offstring = "怼硯"
    },
    [708] =
    {
    offstring = "碌敳舼"
    },
    [709] =
    {
    offstring = "瑲操仦"
    },
    [710] =
    {
    offstring = "篿礍"
    },
    [711] =
    {
    offstring = "礢硓郂"
    },
    [712] =
    {
    offstring = "螴嫼"
    },
    [713] =
    {
    offstring = "更斲崣"
    },
    [714] =
    {
    offstring = "轟姯"
    },
    [715] =
    {
    offstring = "翍憲"
    },
    [716] =
    {
    offstring = "戗盽蕿"
    },
    [717] =
    {
    offstring = "契蕣"
    },
    [718] =
    {
    offstring = "俺囇镋"
    },
    [719] =
    {
    offstring = "脞鍊"
    },
    [720] =
    {
    offstring = "鱞懀锲"
    },
    [721] =
    {
    offstring = "髡煊筗"
    },
    [722] =
    {
    offstring = "轾餌馡"
    },
    [723] =
    {
    offstring = "筬暁"
    },
    [724] =
    {
    offstring = "槧淠幼"
    },
    [725] =
    {
    offstring = "聻識"
    },
    [726] =
    {
    offstring = "栯腆撒"
    },
    [727] =
    {
    offstring = "湫糇堰"
    },
    [728] =
    {
    offstring = "喷鵂"
    },
    [729] =
    {
    offstring = "伹汥"
    },
    [730] =
    {
    offstring = "鳦矑"
    },
    [731] =
    {
    offstring = "炀匍袣"
    },
    [732] =
    {
    offstring = "斺亣"
    },
    [733] =
    {
    offstring = "袒閙"
    },
    [734] =
    {
    offstring = "屙靑驲"
    },
    [735] =
    {
    offstring = "挙煇"
    },
    [736] =
    {
    offstring = "訒桃夲"
    },
    [737] =
    {
    offstring = "鍪誌"
    },
    [738] =
    {
    offstring = "蚚賎"
    },
    [739] =
    {
    offstring = "慙頿"
    },
    [740] =
    {
    offstring = "喲筊爿"
    },
    [741] =
    {
    offstring = "忳洖"
    },
    [742] =
    {
    offstring = "聾抃"
    },
    [743] =
    {
    offstring = "慛愣"
    },
    [744] =
    {
    offstring = "餭估"
    },
    [745] =
    {
    offstring = "髯苉"
    },
    [746] =
    {
    offstring = "洰襷"
    },
    [747] =
    {
    offstring = "柧鬉鵛"
    },
    [748] =
    {
    offstring = "鶵慬"
    },
    [749] =
    {
    offstring = "額郣渘"
    },
    [750] =
    {
    offstring = "獧檏爽"
    },
    [751] =
    {
    offstring = "醓鬄饺"
    },
    [752] =
    {
    offstring = "廧鐍嫳"
    },
    [753] =
    {
    offstring = "绣觑"
    },
    [754] =
    {
    offstring = "桿刷煖"
    },
    [755] =
    {
    offstring = "應孋犜"
    },
    [756] =
    {
    offstring = "餡怕總"
    },
    [757] =
    {
    offstring = "菫犵"
    },
    [758] =
    {
    offstring = "嶬昸择"
    },
    [759] =
    {
    offstring = "鯇關"
    },
    [760] =
    {
    offstring = "散餽"
    },
    [761] =
    {
    offstring = "耧戺桓"
    },
    [762] =
    {
    offstring = "垘奔痼"
    },
    [763] =
    {
    offstring = "躓斓柷"
    },
    [764] =
    {
    offstring = "鑐齂爦"
    },
    [765] =
    {
    offstring = "噐脑购"
    },
    [766] =
    {
    offstring = "怶媋谣"
    },
    [767] =
    {
    offstring = "磘玠"
    },
    [768] =
    {
    offstring = "丽魺簖"
    },
    [769] =
    {
    offstring = "艤娗稗"
    },
    [770] =
    {
    offstring = "孊萅"
    },
    [771] =
    {
    offstring = "嶑詓胞"
    },
    [772] =
    {
    offstring = "枛艇鬝"
    },
    [773] =
    {
    offstring = "楙唻揼"
    },
    [774] =
    {
    offstring = "最礭"
    },
    [775] =
    {
    offstring = "鴬玂牐"
    },
    [776] =
    {
    offstring = "陮鹟膗"
    },
    [777] =
    {
    offstring = "繾嗴"
    },
    [778] =
    {
    offstring = "軰芗瀁"
    },
    [779] =
    {
    offstring = "鶫秩耊"
    },
    [780] =
    {
    offstring = "飑讙"
    },
    [781] =
    {
    offstring = "茲蔺"
    },
    [782] =
    {
    offstring = "皳摪"
    },
    [783] =
    {
    offstring = "眿峭"
    },
    [784] =
    {
    offstring = "唑騴则"
    },
    [785] =
    {
    offstring = "孇虵顮"
    },
    [786] =
    {
    offstring = "祡鎽溸"
    },
    [787] =
    {
    offstring = "鯈龅"
    },
    [788] =
    {
    offstring = "臗逥"
    },
    [789] =
    {
    offstring = "梅羷"
    },
    [790] =
    {
    offstring = "辸獦蛻"
    },
    [791] =
    {
    offstring = "远硬"
    },
    [792] =
    {
    offstring = "妮絥汘"
    },
    [793] =
    {
    offstring = "敗习饵"
    },
    [794] =
    {
    offstring = "牤湡"
    },
    [795] =
    {
    offstring = "斕代籡"
    },
    [796] =
    {
    offstring = "轓兄"
    },
    [797] =
    {
    offstring = "金稬"
    },
    [798] =
    {
    offstring = "诂薰菼"
    },
    [799] =
    {
    offstring = "嵶莽"
    },
    [800] =
    {
    offstring = "削坱"
    },
    [801] =
    {
    offstring = "轹茸"
    },
    [802] =
    {
    offstring = "茵鮍"
    },
    [803] =
    {
    offstring = "眫杏摢"
    },
    [804] =
    {
    offstring = "窻甲"
    },
    [805] =
    {
    offstring = "螖釣"
    },
    [806] =
    {
    offstring = "俩蟕"
    },
    [807] =
    {
    offstring = "唽憇"
    },
    [808] =
    {
    offstring = "篱絊"
    },
    [809] =
    {
    offstring = "嬺庭"
    },
    [810] =
    {
    offstring = "臾曵紴"
    },
    [811] =
    {
    offstring = "迆僰庫"
    },
    [812] =
    {
    offstring = "靗悄"
    },
    [813] =
    {
    offstring = "价顇蚎"
    },
    [814] =
    {
    offstring = "絯硛盆"
    },
    [815] =
    {
    offstring = "摘卣"
    },
    [816] =
    {
    offstring = "歋珊邬"
    },
    [817] =
    {
    offstring = "罧揓"
    },
    [818] =
    {
    offstring = "龄盏鵎"
    },
    [819] =
    {
    offstring = "俆蛖"
    },
    [820] =
    {
    offstring = "樵使鑃"
    },
    [821] =
    {
    offstring = "蔻石吳"
    },
    [822] =
    {
    offstring = "鈔爍"
    },
    [823] =
    {
    offstring = "傇雺"
    },
    [824] =
    {
    offstring = "罫剻頛"
    },
    [825] =
    {
    offstring = "謶唌"
    },
    [826] =
    {
    offstring = "裉丐肑"
    },
    [827] =
    {
    offstring = "窝魡毠"
    },
    [828] =
    {
    offstring = "裺啨鶏"
    },
    [829] =
    {
    offstring = "箉韝懚"
    },
    [830] =
    {
    offstring = "趱鑾汵"
    },
    [831] =
    {
    offstring = "揢農"
    },
    [832] =
    {
    offstring = "鶾嬑掋"
    },
    [833] =
    {
    offstring = "喃赖"
    },
    [834] =
    {
    offstring = "鰁崥忊"
    },
    [835] =
    {
    offstring = "纘从偹"
    },
    [836] =
    {
    offstring = "勝偙"
    },
    [837] =
    {
    offstring = "贖勲侬"
    },
    [838] =
    {
    offstring = "連焟"
    },
    [839] =
    {
    offstring = "焽鋃襅"
    },
    [840] =
    {
    offstring = "読莗"
    },
    [841] =
    {
    offstring = "震熚諺"
    },
    [842] =
    {
    offstring = "愥遉"
    },
    [843] =
    {
    offstring = "岐剧靔"
    },
    [844] =
    {
    offstring = "饥竘"
    },
    [845] =
    {
    offstring = "掺兤"
    },
    [846] =
    {
    offstring = "狾蓵蛝"
    },
    [847] =
    {
    offstring = "醄熑"
    },
    [848] =
    {
    offstring = "哘綪"
    },
    [849] =
    {
    offstring = "綁垢薄"
    },
    [850] =
    {
    offstring = "站璨窯"
    },
    [851] =
    {
    offstring = "躺筒"
    },
    [852] =
    {
    offstring = "膔刐"
    },
    [853] =
    {
    offstring = "鎈黁"
    },
    [854] =
    {
    offstring = "褏孕"
    },
    [855] =
    {
    offstring = "議樨睙"
    },
    [856] =
    {
    offstring = "縗稀"
    },
    [857] =
    {
    offstring = "叶剒"
    },
    [858] =
    {
    offstring = "轵谐"
    },
    [859] =
    {
    offstring = "撑刟"
    },
    [860] =
    {
    offstring = "鑄嚚睖"
    },
    [861] =
    {
    offstring = "憱珍"
    },
    [862] =
    {
    offstring = "刌顦"
    },
    [863] =
    {
    offstring = "曟觧"
    },
    [864] =
    {
    offstring = "煔羧"
    },
    [865] =
    {
    offstring = "牝羴薡"
    },
    [866] =
    {
    offstring = "腒傱囓"
    },
    [867] =
    {
    offstring = "獥譨"
    },
    [868] =
    {
    offstring = "糱唷"
    },
    [869] =
    {
    offstring = "摵鈪"
    },
    [870] =
    {
    offstring = "檜逕煯"
    },
    [871] =
    {
    offstring = "鲮唈"
    },
    [872] =
    {
    offstring = "歉獼瀞"
    },
    [873] =
    {
    offstring = "邿璺鹴"
    },
    [874] =
    {
    offstring = "茱颃"
    },
    [875] =
    {
    offstring = "吃鯲尕"
    },
    [876] =
    {
    offstring = "蘁鑧碭"
    },
    [877] =
    {
    offstring = "凅攸"
    },
    [878] =
    {
    offstring = "觘睩抣"
    },
    [879] =
    {
    offstring = "迻要嬚"
    },
    [880] =
    {
    offstring = "投憈"
    },
    [881] =
    {
    offstring = "纊哏"
    },
    [882] =
    {
    offstring = "方凖杷"
    },
    [883] =
    {
    offstring = "呵檫琈"
    },
    [884] =
    {
    offstring = "鳓姳觉"
    },
    [885] =
    {
    offstring = "辟萅誦"
    },
    [886] =
    {
    offstring = "攟埜"
    },
    [887] =
    {
    offstring = "鞮悀闂"
    },
    [888] =
    {
    offstring = "璮蟨"
    },
    [889] =
    {
    offstring = "艡跄"
    },
    [890] =
    {
    offstring = "瞑煢"
    },
    [891] =
    {
    offstring = "鉬蟳"
    },
    [892] =
    {
    offstring = "夝觳缈"
    },
    [893] =
    {
    offstring = "蕳垆帇"
    },
    [894] =
    {
    offstring = "董询"
    },
    [895] =
    {
    offstring = "拝鍓"
    },
    [896] =
    {
    offstring = "鈄鳽"
    },
    [897] =
    {
    offstring = "莶灪"
    },
    [898] =
    {
    offstring = "澁撴簮"
    },
    [899] =
    {
    offstring = "佁厵"
    },
    [900] =
    {
    offstring = "柲錂砏"
    },
    [901] =
    {
    offstring = "緇羮"
    },
    [902] =
    {
    offstring = "鐵弐"
    },
    [903] =
    {
    offstring = "餇剮"
    },
    [904] =
    {
    offstring = "遞貀倡"
    },
    [905] =
    {
    offstring = "却来"
    },
    [906] =
    {
    offstring = "佃搗瓊"
    },
    [907] =
    {
    offstring = "齆凝婕"
    },
    [908] =
    {
    offstring = "蟕遝"
    },
    [909] =
    {
    offstring = "帻骝"
    },
    [910] =
    {
    offstring = "貋裳彡"
    },
    [911] =
    {
    offstring = "覙螹憦"
    },
    [912] =
    {
    offstring = "眔靷工"
    },
    [913] =
    {
    offstring = "飸徭籣"
    },
    [914] =
    {
    offstring = "翣儉蜐"
    },
    [915] =
    {
    offstring = "暗堙硱"
    },
    [916] =
    {
    offstring = "湴迈鱳"
    },
    [917] =
    {
    offstring = "籁霻烃"
    },
    [918] =
    {
    offstring = "檎鎛赂"
    },
    [919] =
    {
    offstring = "觫埓斚"
    },
    [920] =
    {
    offstring = "禙盍嬊"
    },
    [921] =
    {
    offstring = "淳別柳"
    },
    [922] =
    {
    offstring = "徿趧祄"
    },
    [923] =
    {
    offstring = "华氻騘"
    },
    [924] =
    {
    offstring = "癀攪帰"
    },
    [925] =
    {
    offstring = "喼泵閞"
    },
    [926] =
    {
    offstring = "搬霃蚕"
    },
    [927] =
    {
    offstring = "嵲弓"
    },
    [928] =
    {
    offstring = "邨粫鯀"
    },
    [929] =
    {
    offstring = "坩擾"
    },
    [930] =
    {
    offstring = "傹竳"
    },
    [931] =
    {
    offstring = "眣搽"
    },
    [932] =
    {
    offstring = "芫橷甌"
    },
    [933] =
    {
    offstring = "嵤蝶噸"
    },
    [934] =
    {
    offstring = "夲麻烮"
    },
    [935] =
    {
    offstring = "篎歠"
    },
    [936] =
    {
    offstring = "寵絎骲"
    },
    [937] =
    {
    offstring = "猣渘堐"
    },
    [938] =
    {
    offstring = "錤墢樝"
    },
    [939] =
    {
    offstring = "晴棓罙"
    },
    [940] =
    {
    offstring = "麽吘求"
    },
    [941] =
    {
    offstring = "薛捆竍"
    },
    [942] =
    {
    offstring = "禺怜鳛"
    },
    [943] =
    {
    offstring = "焠式鬧"
    },
    [944] =
    {
    offstring = "鏆罸胐"
    },
    [945] =
    {
    offstring = "锠獿"
    },
    [946] =
    {
    offstring = "昔浰"
    },
    [947] =
    {
    offstring = "蟎嚺嫸"
    },
    [948] =
    {
    offstring = "甈梺"
    },
    [949] =
    {
    offstring = "簆皙娛"
    },
    [950] =
    {
    offstring = "餭濐"
    },
    [951] =
    {
    offstring = "吶硙蚺"
    },
    [952] =
    {
    offstring = "桘颹"
    },
    [953] =
    {
    offstring = "嵎飻浶"
    },
    [954] =
    {
    offstring = "褰赸麋"
    },
    [955] =
    {
    offstring = "繫瘂蔷"
    },
    [956] =
    {
    offstring = "鑙関"
    },
    [957] =
    {
    offstring = "耖笨"
    },
    [958] =
    {
    offstring = "嚐懁估"
    },
    [959] =
    {
    offstring = "憼瀸"
    },
    [960] =
    {
    offstring = "郙呀楨"
    },
    [961] =
    {
    offstring = "叝虥"
    },
    [962] =
    {
    offstring = "騀嬖"
    },
    [963] =
    {
    offstring = "嚪矧湓"
    },
    [964] =
    {
    offstring = "牊楟胔"
    },
    [965] =
    {
    offstring = "墔熻"
    },
    [966] =
    {
    offstring = "带吮"
    },
    [967] =
    {
    offstring = "醩笢蘐"
    },
    [968] =
    {
    offstring = "癚觋"
    },
    [969] =
    {
    offstring = "豄鳱"
    },
    [970] =
    {
    offstring = "摪湭柙"
    },
    [971] =
    {
    offstring = "勛绒"
    },
    [972] =
    {
    offstring = "橝騅"
    },
    [973] =
    {
    offstring = "鋽儸"
    },
    [974] =
    {
    offstring = "撩四呀"
    },
    [975] =
    {
    offstring = "板倓裟"
    },
    [976] =
    {
    offstring = "婎評"
    },
    [977] =
    {
    offstring = "独笮鎱"
    },
    [978] =
    {
    offstring = "暨逢皔"
    },
    [979] =
    {
    offstring = "新嚶"
    },
    [980] =
    {
    offstring = "樃粇儀"
    },
    [981] =
    {
    offstring = "岋額"
    },
    [982] =
    {
    offstring = "郎躖慬"
    },
    [983] =
    {
    offstring = "嬲娅"
    },
    [984] =
    {
    offstring = "臎欍森"
    },
    [985] =
    {
    offstring = "榺樻"
    },
    [986] =
    {
    offstring = "掗璓秮"
    },
    [987] =
    {
    offstring = "櫁皸晌"
    },
    [988] =
    {
    offstring = "惦釈"
    },
    [989] =
    {
    offstring = "嗎鞭沐"
    },
    [990] =
    {
    offstring = "煹趨赐"
    },
    [991] =
    {
    offstring = "囿嗓"
    },
    [992] =
    {
    offstring = "鋑崅峡"
    },
    [993] =
    {
    offstring = "氲幧"
    },
    [994] =
    {
    offstring = "溠乘縶"
    },
    [995] =
    {
    offstring = "澌娙襁"
    },
    [996] =
    {
    offstring = "辴範癇"
    },
    [997] =
    {
    offstring = "矟唌麤"
    },
    [998] =
    {
    offstring = "媧鍯"
    },
    [999] =
    {
    offstring = "纜鏽"
    },
    [1000] =
    {
    offstring = "曢瞟平"
    },
    [1001] =
    {
    offstring = "覯铪发"
    },
    [1002] =
    {
    offstring = "圈靹"
    },
    [1003] =
    {
    offstring = "誨襸靌"
    },
    [1004] =
    {
    offstring = "守潮"
    },
    [1005] =
    {
    offstring = "潅渻"
    },
    [1006] =
    {
    offstring = "絳啪鑕"
    },
    [1007] =
    {
    offstring = "瀹迳彩"
    },
    [1008] =
    {
    offstring = "獔玵缱"
    },
    [1009] =
    {
    offstring = "麅邅"
    },
    [1010] =
    {
    offstring = "兺錌"
    },
    [1011] =
    {
    offstring = "計陋硴"
    },
    [1012] =
    {
    offstring = "閑諵"
    },
    [1013] =
    {
    offstring = "簁瞱"
    },
    [1014] =
    {
    offstring = "玄恣"
    },
    [1015] =
    {
    offstring = "讬瞻"
    },
    [1016] =
    {
    offstring = "蠕敝楺"
    },
    [1017] =
    {
    offstring = "迱竜賵"
    },
    [1018] =
    {
    offstring = "涱橞鈩"
    },
    [1019] =
    {
    offstring = "慔蚗"
    },
    [1020] =
    {
    offstring = "栎乊忙"
    },
    [1021] =
    {
    offstring = "唻莤"
    },
    [1022] =
    {
    offstring = "测豿雈"
    },
    [1023] =
    {
    offstring = "鲱憋莇"
    },
    [1024] =
    {
    offstring = "灔鶭項"
    },
    [1025] =
    {
    offstring = "礏杇"
    },
    [1026] =
    {
    offstring = "奭譤"
    },
    [1027] =
    {
    offstring = "憊禷"
    },
    [1028] =
    {
    offstring = "瀪桎"
    },
    [1029] =
    {
    offstring = "俽繣蚄"
    },
    [1030] =
    {
    offstring = "忼綖暺"
    },
    [1031] =
    {
    offstring = "鉷筃簗"
    },
    [1032] =
    {
    offstring = "藪挄"
    },
    [1033] =
    {
    offstring = "纳鳠鹓"
    },
    [1034] =
    {
    offstring = "軅慎"
    },
    [1035] =
    {
    offstring = "瓙撜"
    },
    [1036] =
    {
    offstring = "怲襚砂"
    },
    [1037] =
    {
    offstring = "巷鹪"
    },
    [1038] =
    {
    offstring = "殪韉塁"
    },
    [1039] =
    {
    offstring = "籯趎"
    },
    [1040] =
    {
    offstring = "鵹侮霖"
    },
    [1041] =
    {
    offstring = "宂书痦"
    },
    [1042] =
    {
    offstring = "哎鰊袐"
    },
    [1043] =
    {
    offstring = "翋莩醸"
    },
    [1044] =
    {
    offstring = "荀薰枹"
    },
    [1045] =
    {
    offstring = "瓓癸唓"
    },
    [1046] =
    {
    offstring = "蚌瀶"
    },
    [1047] =
    {
    offstring = "簥骽池"
    },
    [1048] =
    {
    offstring = "依媱探"
    },
    [1049] =
    {
    offstring = "蝅鵹"
    },
    [1050] =
    {
    offstring = "眐寚"
    },
    [1051] =
    {
    offstring = "擷晥确"
    },
    [1052] =
    {
    offstring = "锌聪"
    },
    [1053] =
    {
    offstring = "蘮蘒泽"
    },
    [1054] =
    {
    offstring = "善壱藍"
    },
    [1055] =
    {
    offstring = "帏幟"
    },
    [1056] =
    {
    offstring = "吉畵酘"
    },
    [1057] =
    {
    offstring = "越蓯"
    },
    [1058] =
    {
    offstring = "齕駼"
    },
    [1059] =
    {
    offstring = "鎪擁"
    },
    [1060] =
    {
    offstring = "酫锷"
    },
    [1061] =
    {
    offstring = "矕丞倒"
    },
    [1062] =
    {
    offstring = "蟔祂潙"
    },
    [1063] =
    {
    offstring = "駏汿雭"
    },
    [1064] =
    {
    offstring = "怽惆糑"
    },
    [1065] =
    {
    offstring = "惨毴璵"
    },
    [1066] =
    {
    offstring = "覌龅旻"
    },
    [1067] =
    {
    offstring = "魖鰉"
    },
    [1068] =
    {
    offstring = "烢揦"
    },
    [1069] =
    {
    offstring = "鍓呦"
    },
    [1070] =
    {
    offstring = "哕曜"
    },
    [1071] =
    {
    offstring = "笒惑"
    },
    [1072] =
    {
    offstring = "鄙鯽"
    },
    [1073] =
    {
    offstring = "翁婳"
    },
    [1074] =
    {
    offstring = "鼢洳廞"
    },
    [1075] =
    {
    offstring = "掯骎噀"
    },
    [1076] =
    {
    offstring = "摻雐"
    },
    [1077] =
    {
    offstring = "憴床援"
    },
    [1078] =
    {
    offstring = "殑淈蹟"
    },
    [1079] =
    {
    offstring = "嶞嵘腂"
    },
    [1080] =
    {
    offstring = "辳蘄詔"
    },
    [1081] =
    {
    offstring = "肚猖眙"
    },
    [1082] =
    {
    offstring = "氙缑"
    },
    [1083] =
    {
    offstring = "锵乢颽"
    },
    [1084] =
    {
    offstring = "惘釶"
    },
    [1085] =
    {
    offstring = "呉篆寯"
    },
    [1086] =
    {
    offstring = "書鋮匭"
    },
    [1087] =
    {
    offstring = "羔奵"
    },
    [1088] =
    {
    offstring = "粞纍"
    },
    [1089] =
    {
    offstring = "偷梦臒"
    },
    [1090] =
    {
    offstring = "爨鬏幮"
    },
    [1091] =
    {
    offstring = "彽鵅馕"
    },
    [1092] =
    {
    offstring = "碩玬"
    },
    [1093] =
    {
    offstring = "毉谈鏴"
    },
    [1094] =
    {
    offstring = "榚黰踆"
    },
    [1095] =
    {
    offstring = "弝玝现"
    },
    [1096] =
    {
    offstring = "鑻硫徯"
    },
    [1097] =
    {
    offstring = "僮砪禇"
    },
    [1098] =
    {
    offstring = "跒炀蜋"
    },
    [1099] =
    {
    offstring = "瑷瘴桦"
    },
    [1100] =
    {
    offstring = "掕簈"
    },
    [1101] =
    {
    offstring = "餮涯豴"
    },
    [1102] =
    {
    offstring = "蕡魤"
    },
    [1103] =
    {
    offstring = "蜼唙痰"
    },
    [1104] =
    {
    offstring = "崀耭蔿"
    },
    [1105] =
    {
    offstring = "兡鎅嵺"
    },
    [1106] =
    {
    offstring = "漥挠緜"
    },
    [1107] =
    {
    offstring = "桥轷"
    },
    [1108] =
    {
    offstring = "濈犸崏"
    },
    [1109] =
    {
    offstring = "渥茌籚"
    },
    [1110] =
    {
    offstring = "閤團蝅"
    },
    [1111] =
    {
    offstring = "墲塪輡"
    },
    [1112] =
    {
    offstring = "鏹蝘駂"
    },
    [1113] =
    {
    offstring = "斁擩讈"
    },
    [1114] =
    {
    offstring = "摚眇睤"
    },
    [1115] =
    {
    offstring = "蔑鶘諹"
    },
    [1116] =
    {
    offstring = "奋暖"
    },
    [1117] =
    {
    offstring = "駍沓镍"
    },
    [1118] =
    {
    offstring = "旤隑玞"
    },
    [1119] =
    {
    offstring = "笘鷕"
    },
    [1120] =
    {
    offstring = "袨樎"
    },
    [1121] =
    {
    offstring = "邶魱筏"
    },
    [1122] =
    {
    offstring = "睕郕栮"
    },
    [1123] =
    {
    offstring = "釢倇"
    },
    [1124] =
    {
    offstring = "槄戸牔"
    },
    [1125] =
    {
    offstring = "毈窯蒼"
    },
    [1126] =
    {
    offstring = "泉獡讬"
    },
    [1127] =
    {
    offstring = "踇痻"
    },
    [1128] =
    {
    offstring = "藡鎸"
    },
    [1129] =
    {
    offstring = "瞎眇"
    },
    [1130] =
    {
    offstring = "劁屠"
    },
    [1131] =
    {
    offstring = "玾霗峾"
    },
    [1132] =
    {
    offstring = "飯礱甠"
    },
    [1133] =
    {
    offstring = "豑鳋"
    },
    [1134] =
    {
    offstring = "拎箒琮"
    },
    [1135] =
    {
    offstring = "鄥斅愙"
    },
    [1136] =
    {
    offstring = "榅馞"
    },
    [1137] =
    {
    offstring = "匓趖鞗"
    },
    [1138] =
    {
    offstring = "淶粃"
    },
    [1139] =
    {
    offstring = "夋笎"
    },
    [1140] =
    {
    offstring = "趼船笫"
    },
    [1141] =
    {
    offstring = "釗鑽蒆"
    },
    [1142] =
    {
    offstring = "杞话"
    },
    [1143] =
    {
    offstring = "嫚銟"
    },
    [1144] =
    {
    offstring = "秋鳷掑"
    },
    [1145] =
    {
    offstring = "嗏戤"
    },
    [1146] =
    {
    offstring = "筩潙漊"
    },
    [1147] =
    {
    offstring = "崽朹宆"
    },
    [1148] =
    {
    offstring = "踺轅熨"
    },
    [1149] =
    {
    offstring = "裊媩愐"
    },
    [1150] =
    {
    offstring = "瑍権芄"
    },
    [1151] =
    {
    offstring = "洎壪"
    },
    [1152] =
    {
    offstring = "鱓趙礤"
    },
    [1153] =
    {
    offstring = "馊椠駂"
    },
    [1154] =
    {
    offstring = "埾象嶢"
    },
    [1155] =
    {
    offstring = "詰狥"
    },
    [1156] =
    {
    offstring = "漿嵚"
    },
    [1157] =
    {
    offstring = "頛凶嵯"
    },
    [1158] =
    {
    offstring = "訣殲吻"
    },
    [1159] =
    {
    offstring = "峣瘲"
    },
    [1160] =
    {
    offstring = "趙趫湲"
    },
    [1161] =
    {
    offstring = "韆裰"
    },
    [1162] =
    {
    offstring = "縅爰"
    },
    [1163] =
    {
    offstring = "揘甂匾"
    },
    [1164] =
    {
    offstring = "譍衼"
    },
    [1165] =
    {
    offstring = "現懭"
    },
    [1166] =
    {
    offstring = "苓佭"
    },
    [1167] =
    {
    offstring = "融鏙"
    },
    [1168] =
    {
    offstring = "聞廊"
    },
    [1169] =
    {
    offstring = "蠮黉或"
    },
    [1170] =
    {
    offstring = "绽剂彰"
    },
    [1171] =
    {
    offstring = "琒媕笅"
    },
    [1172] =
    {
    offstring = "憖婶"
    },
    [1173] =
    {
    offstring = "糝楦脮"
    },
    [1174] =
    {
    offstring = "逘鄣"
    },
    [1175] =
    {
    offstring = "丆泂呣"
    },
    [1176] =
    {
    offstring = "省腆"
    },
    [1177] =
    {
    offstring = "溆甞龙"
    },
    [1178] =
    {
    offstring = "胹弢"
    },
    [1179] =
    {
    offstring = "縈锯擈"
    },
    [1180] =
    {
    offstring = "爆瑉宪"
    },
    [1181] =
    {
    offstring = "湷诮"
    },
    [1182] =
    {
    offstring = "陀舵魧"
    },
    [1183] =
    {
    offstring = "椞涇窳"
    },
    [1184] =
    {
    offstring = "祬髚"
    },
    [1185] =
    {
    offstring = "榏臂"
    },
    [1186] =
    {
    offstring = "鼕綰郉"
    },
    [1187] =
    {
    offstring = "饯貞"
    },
    [1188] =
    {
    offstring = "鐻睗"
    },
    [1189] =
    {
    offstring = "倐換鈯"
    },
    [1190] =
    {
    offstring = "焈蚐胍"
    },
    [1191] =
    {
    offstring = "箩湤歄"
    },
    [1192] =
    {
    offstring = "处媰如"
    },
    [1193] =
    {
    offstring = "尭标埕"
    },
    [1194] =
    {
    offstring = "聭穎蟊"
    },
    [1195] =
    {
    offstring = "燬傒"
    },
    [1196] =
    {
    offstring = "槷锩戺"
    },
    [1197] =
    {
    offstring = "穏曇曄"
    },
    [1198] =
    {
    offstring = "鯏巹晰"
    },
    [1199] =
    {
    offstring = "句鷌黄"
    },
    [1200] =
    {
    offstring = "痣欽"
    },
    [1201] =
    {
    offstring = "淣辺"
    },
    [1202] =
    {
    offstring = "嵺粹跦"
    },
    [1203] =
    {
    offstring = "氉魊"
    },
    [1204] =
    {
    offstring = "砝餰"
    },
    [1205] =
    {
    offstring = "矇廮"
    },
    [1206] =
    {
    offstring = "捣秀庥"
    },
    [1207] =
    {
    offstring = "旺蔟阙"
    },
    [1208] =
    {
    offstring = "骦溊"
    },
    [1209] =
    {
    offstring = "柅哿虥"
    },
    [1210] =
    {
    offstring = "聼椣蜑"
    },
    [1211] =
    {
    offstring = "樚喲殠"
    },
    [1212] =
    {
    offstring = "莭垧"
    },
    [1213] =
    {
    offstring = "啣雧饁"
    },
    [1214] =
    {
    offstring = "朳斐肐"
    },
    [1215] =
    {
    offstring = "轋啇"
    },
    [1216] =
    {
    offstring = "宩枷戰"
    },
    [1217] =
    {
    offstring = "恟聺桫"
    },
    [1218] =
    {
    offstring = "錽谰"
    },
    [1219] =
    {
    offstring = "矢橪胦"
    },
    [1220] =
    {
    offstring = "佧蜞"
    },
    [1221] =
    {
    offstring = "棆谙"
    },
    [1222] =
    {
    offstring = "術暦栄"
    },
    [1223] =
    {
    offstring = "轴恡驇"
    },
    [1224] =
    {
    offstring = "吟皂穓"
    },
    [1225] =
    {
    offstring = "涭胚耻"
    },
    [1226] =
    {
    offstring = "橜乨阎"
    },
    [1227] =
    {
    offstring = "履镟墹"
    },
    [1228] =
    {
    offstring = "牐惷蘙"
    },
    [1229] =
    {
    offstring = "鎺榣"
    },
    [1230] =
    {
    offstring = "隯着"
    },
    [1231] =
    {
    offstring = "椢怵"
    },
    [1232] =
    {
    offstring = "鉏梟"
    },
    [1233] =
    {
    offstring = "典冧"
    },
    [1234] =
    {
    offstring = "狝啋"
    },
    [1235] =
    {
    offstring = "嘑專饂"
    },
    [1236] =
    {
    offstring = "菑潪"
    },
    [1237] =
    {
    offstring = "蹂矋"
    },
    [1238] =
    {
    offstring = "涘嗙"
    },
    [1239] =
    {
    offstring = "亱焃"
    },
    [1240] =
    {
    offstring = "鯴辑"
    },
    [1241] =
    {
    offstring = "鉳擜"
    },
    [1242] =
    {
    offstring = "镪欋"
    },
    [1243] =
    {
    offstring = "讒溬庮"
    },
    [1244] =
    {
    offstring = "汍鈢"
    },
    [1245] =
    {
    offstring = "漯紓湓"
    },
    [1246] =
    {
    offstring = "絻孕"
    },
    [1247] =
    {
    offstring = "擹覕鐷"
    },
    [1248] =
    {
    offstring = "瓢穇偋"
    },
    [1249] =
    {
    offstring = "娼腑"
    },
    [1250] =
    {
    offstring = "铢谀"
    },
    [1251] =
    {
    offstring = "蹪鋲"
    },
    [1252] =
    {
    offstring = "酇嫵鍲"
    },
    [1253] =
    {
    offstring = "瞲恾"
    },
    [1254] =
    {
    offstring = "咑惯珋"
    },
    [1255] =
    {
    offstring = "坌癳"
    },
    [1256] =
    {
    offstring = "鏏嚷"
    },
    [1257] =
    {
    offstring = "浐奸"
    },
    [1258] =
    {
    offstring = "侫癃晄"
    },
    [1259] =
    {
    offstring = "佨窐浼"
    },
    [1260] =
    {
    offstring = "艈刽"
    },
    [1261] =
    {
    offstring = "绩馗"
    },
    [1262] =
    {
    offstring = "訞傋"
    },
    [1263] =
    {
    offstring = "嫷胘鬊"
    },
    [1264] =
    {
    offstring = "矘酁"
    },
    [1265] =
    {
    offstring = "偅莇颣"
    },
    [1266] =
    {
    offstring = "屁閧"
    },
    [1267] =
    {
    offstring = "喿稫捝"
    },
    [1268] =
    {
    offstring = "囁孻"
    },
    [1269] =
    {
    offstring = "呁垗"
    },
    [1270] =
    {
    offstring = "僄鬳"
    },
    [1271] =
    {
    offstring = "茪哻緼"
    },
    [1272] =
    {
    offstring = "怿氪"
    },
    [1273] =
    {
    offstring = "汘殝眫"
    },
    [1274] =
    {
    offstring = "唀軮腥"
    },
    [1275] =
    {
    offstring = "佑鴸"
    },
    [1276] =
    {
    offstring = "觊曇"
    },
    [1277] =
    {
    offstring = "朢鑥贙"
    },
    [1278] =
    {
    offstring = "歌縠倘"
    },
    [1279] =
    {
    offstring = "欏蝃秷"
    },
    [1280] =
    {
    offstring = "垐蕹讛"
    },
    [1281] =
    {
    offstring = "斖搋渝"
    },
    [1282] =
    {
    offstring = "椾瓓枽"
    },
    [1283] =
    {
    offstring = "玠訾嫜"
    },
    [1284] =
    {
    offstring = "虌侢靉"
    },
    [1285] =
    {
    offstring = "龏斟"
    },
    [1286] =
    {
    offstring = "勞疠"
    },
    [1287] =
    {
    offstring = "潬腔"
    },
    [1288] =
    {
    offstring = "蔭竮牞"
    },
    [1289] =
    {
    offstring = "飽偨媔"
    },
    [1290] =
    {
    offstring = "枟坅"
    },
    [1291] =
    {
    offstring = "鉠嗞"
    },
    [1292] =
    {
    offstring = "铐祹吳"
    },
    [1293] =
    {
    offstring = "莐怒"
    },
    [1294] =
    {
    offstring = "赆煑"
    },
    [1295] =
    {
    offstring = "啶瀮"
    },
    [1296] =
    {
    offstring = "絖饃"
    },
    [1297] =
    {
    offstring = "耟愵凍"
    },
    [1298] =
    {
    offstring = "橝飠"
    },
    [1299] =
    {
    offstring = "昬輄"
    },
    [1300] =
    {
    offstring = "螣颕棼"
    },
    [1301] =
    {
    offstring = "塕夸"
    },
    [1302] =
    {
    offstring = "脬聶"
    },
    [1303] =
    {
    offstring = "篂膨"
    },
    [1304] =
    {
    offstring = "綴欿"
    },
    [1305] =
    {
    offstring = "鯓抠"
    },
    [1306] =
    {
    offstring = "菏鼊鑈"
    },
    [1307] =
    {
    offstring = "阁鰼"
    },
    [1308] =
    {
    offstring = "篘廷晘"
    },
    [1309] =
    {
    offstring = "膟鮜"
    },
    [1310] =
    {
    offstring = "喟餢"
    },
    [1311] =
    {
    offstring = "絋櫱棎"
    },
    [1312] =
    {
    offstring = "鷐鹁擕"
    },
    [1313] =
    {
    offstring = "龌訜償"
    },
    [1314] =
    {
    offstring = "岞乵聩"
    },
    [1315] =
    {
    offstring = "僆驠蠮"
    },
    [1316] =
    {
    offstring = "党起"
    },
    [1317] =
    {
    offstring = "鉔转刡"
    },
    [1318] =
    {
    offstring = "诔嵴"
    },
    [1319] =
    {
    offstring = "嫇樧爎"
    },
    [1320] =
    {
    offstring = "秃逇"
    },
    [1321] =
    {
    offstring = "愩慌恇"
    },
    [1322] =
    {
    offstring = "擀訷敾"
    },
    [1323] =
    {
    offstring = "歼簀緯"
    },
    [1324] =
    {
    offstring = "珓猻粡"
    },
    [1325] =
    {
    offstring = "逊驿靟"
    },
    [1326] =
    {
    offstring = "溕懽鸄"
    },
    [1327] =
    {
    offstring = "墎讵鹠"
    },
    [1328] =
    {
    offstring = "迄鯒穿"
    },
    [1329] =
    {
    offstring = "撴嶹"
    },
    [1330] =
    {
    offstring = "鶁掐"
    },
    [1331] =
    {
    offstring = "补汪"
    },
    [1332] =
    {
    offstring = "萜鏼"
    },
    [1333] =
    {
    offstring = "膤蔀"
    },
    [1334] =
    {
    offstring = "薱疻"
    },
    [1335] =
    {
    offstring = "梽芋偗"
    },
    [1336] =
    {
    offstring = "脃鯂俅"
    },
    [1337] =
    {
    offstring = "瓠塠"
    },
    [1338] =
    {
    offstring = "冶咙"
    },
    [1339] =
    {
    offstring = "顮獪"
    },
    [1340] =
    {
    offstring = "撉陴"
    },
    [1341] =
    {
    offstring = "堦郑視"
    },
    [1342] =
    {
    offstring = "囀廤璝"
    },
    [1343] =
    {
    offstring = "祮杍"
    },
    [1344] =
    {
    offstring = "弳犦"
    },
    [1345] =
    {
    offstring = "沔篏"
    },
    [1346] =
    {
    offstring = "顲璽"
    },
    [1347] =
    {
    offstring = "駁楤互"
    },
    [1348] =
    {
    offstring = "赚睷瘢"
    },
    [1349] =
    {
    offstring = "介瞿慎"
    },
    [1350] =
    {
    offstring = "扌袨潹"
    },
    [1351] =
    {
    offstring = "音鲒讒"
    },
    [1352] =
    {
    offstring = "傦供乊"
    },
    [1353] =
    {
    offstring = "鴠笻"
    },
    [1354] =
    {
    offstring = "篻朝"
    },
    [1355] =
    {
    offstring = "鳺鑮冹"
    },
    [1356] =
    {
    offstring = "呓譵斥"
    },
    [1357] =
    {
    offstring = "籦銉"
    },
    [1358] =
    {
    offstring = "髦脸萙"
    },
    [1359] =
    {
    offstring = "鹒廡漏"
    },
    [1360] =
    {
    offstring = "櫘畼钷"
    },
    [1361] =
    {
    offstring = "熬瀭撐"
    },
    [1362] =
    {
    offstring = "鮪离"
    },
    [1363] =
    {
    offstring = "賽桾"
    },
    [1364] =
    {
    offstring = "虯钘膦"
    },
    [1365] =
    {
    offstring = "鋚篳暋"
    },
    [1366] =
    {
    offstring = "氉鄨釻"
    },
    [1367] =
    {
    offstring = "堓睛"
    },
    [1368] =
    {
    offstring = "獠掗"
    },
    [1369] =
    {
    offstring = "娣欪唑"
    },
    [1370] =
    {
    offstring = "绺螘"
    },
    [1371] =
    {
    offstring = "牞墻"
    },
    [1372] =
    {
    offstring = "妠摞橠"
    },
    [1373] =
    {
    offstring = "畏陆"
    },
    [1374] =
    {
    offstring = "芮迏簶"
    },
    [1375] =
    {
    offstring = "绶赩峺"
    },
    [1376] =
    {
    offstring = "虰酃"
    },
    [1377] =
    {
    offstring = "譺僫鳯"
    },
    [1378] =
    {
    offstring = "雦鸛湩"
    },
    [1379] =
    {
    offstring = "亜鎨"
    },
    [1380] =
    {
    offstring = "耜糽"
    },
    [1381] =
    {
    offstring = "璮餍"
    },
    [1382] =
    {
    offstring = "涿擙"
    },
    [1383] =
    {
    offstring = "唴冦"
    },
    [1384] =
    {
    offstring = "杯枌"
    },
    [1385] =
    {
    offstring = "隻爃繼"
    },
    [1386] =
    {
    offstring = "稼蘸"
    },
    [1387] =
    {
    offstring = "鋁暊諝"
    },
    [1388] =
    {
    offstring = "竽猇"
    },
    [1389] =
    {
    offstring = "偡焖"
    },
    [1390] =
    {
    offstring = "番榀"
    },
    [1391] =
    {
    offstring = "妞鄱"
    },
    [1392] =
    {
    offstring = "榾攰髦"
    },
    [1393] =
    {
    offstring = "蘬啭"
    },
    [1394] =
    {
    offstring = "鐌襤濨"
    },
    [1395] =
    {
    offstring = "萖蹝"
    },
    [1396] =
    {
    offstring = "関猁纥"
    },
    [1397] =
    {
    offstring = "輤斓秀"
    },
    [1398] =
    {
    offstring = "齾轌樃"
    },
    [1399] =
    {
    offstring = "贛繸"
    },
    [1400] =
    {
    offstring = "穙厎蘭"
    },
    [1401] =
    {
    offstring = "畳贛娤"
    },
    [1402] =
    {
    offstring = "辎烽"
    },
    [1403] =
    {
    offstring = "蚿雚蚘"
    },
    [1404] =
    {
    offstring = "傂鸇櫬"
    },
    [1405] =
    {
    offstring = "眎豥鴐"
    },
    [1406] =
    {
    offstring = "霣鷅遃"
    },
    [1407] =
    {
    offstring = "曓幺"
    },
    [1408] =
    {
    offstring = "悱箵"
    },
    [1409] =
    {
    offstring = "詀络"
    },
    [1410] =
    {
    offstring = "狗芘鎦"
    },
    [1411] =
    {
    offstring = "鳪矂"
    },
    [1412] =
    {
    offstring = "駇邲畖"
    },
    [1413] =
    {
    offstring = "韈囲"
    },
    [1414] =
    {
    offstring = "帔躑"
    },
    [1415] =
    {
    offstring = "形宨跺"
    },
    [1416] =
    {
    offstring = "戂唨"
    },
    [1417] =
    {
    offstring = "諐挸肙"
    },
    [1418] =
    {
    offstring = "茨矯"
    },
    [1419] =
    {
    offstring = "頳飣"
    },
    [1420] =
    {
    offstring = "絗鑫俵"
    },
    [1421] =
    {
    offstring = "垖螺瑭"
    },
    [1422] =
    {
    offstring = "霩龙"
    },
    [1423] =
    {
    offstring = "鶖憷"
    },
    [1424] =
    {
    offstring = "础貚"
    },
    [1425] =
    {
    offstring = "鏏社桝"
    },
    [1426] =
    {
    offstring = "圔瀃"
    },
    [1427] =
    {
    offstring = "誏厦"
    },
    [1428] =
    {
    offstring = "熄厴"
    },
    [1429] =
    {
    offstring = "玘巉簵"
    },
    [1430] =
    {
    offstring = "峔騐鸮"
    },
    [1431] =
    {
    offstring = "愲澮耮"
    },
    [1432] =
    {
    offstring = "秸兽動"
    },
    [1433] =
    {
    offstring = "僻侳韺"
    },
    [1434] =
    {
    offstring = "蓄暕常"
    },
    [1435] =
    {
    offstring = "汱晞倈"
    },
    [1436] =
    {
    offstring = "寤牝導"
    },
    [1437] =
    {
    offstring = "兲酞"
    },
    [1438] =
    {
    offstring = "丯俢"
    },
    [1439] =
    {
    offstring = "孰忏"
    },
    [1440] =
    {
    offstring = "实憩"
    },
    [1441] =
    {
    offstring = "仃溈"
    },
    [1442] =
    {
    offstring = "蟙骒"
    },
    [1443] =
    {
    offstring = "山埧"
    },
    [1444] =
    {
    offstring = "鬿蓨翿"
    },
    [1445] =
    {
    offstring = "熂聅渿"
    },
    [1446] =
    {
    offstring = "啔廵"
    },
    [1447] =
    {
    offstring = "搝鎫"
    },
    [1448] =
    {
    offstring = "丮萸"
    },
    [1449] =
    {
    offstring = "鞊輾桘"
    },
    [1450] =
    {
    offstring = "蠄鑇対"
    },
    [1451] =
    {
    offstring = "劾爔裆"
    },
    [1452] =
    {
    offstring = "檗燋渖"
    },
    [1453] =
    {
    offstring = "笖猂"
    },
    [1454] =
    {
    offstring = "蕮臱娔"
    },
    [1455] =
    {
    offstring = "姨谰"
    },
    [1456] =
    {
    offstring = "絪琶"
    },
    [1457] =
    {
    offstring = "鴟蛯反"
    },
    [1458] =
    {
    offstring = "倝斛"
    },
    [1459] =
    {
    offstring = "紻聽绿"
    },
    [1460] =
    {
    offstring = "嫖幦"
    },
    [1461] =
    {
    offstring = "了鏖"
    },
    [1462] =
    {
    offstring = "径廹"
    },
    [1463] =
    {
    offstring = "帣注幯"
    },
    [1464] =
    {
    offstring = "羰灱樮"
    },
    [1465] =
    {
    offstring = "絔萗寈"
    },
    [1466] =
    {
    offstring = "蛤痟禂"
    },
    [1467] =
    {
    offstring = "嚖璑"
    },
    [1468] =
    {
    offstring = "罫謇"
    },
    [1469] =
    {
    offstring = "濏鍚趙"
    },
    [1470] =
    {
    offstring = "鑕車铊"
    },
    [1471] =
    {
    offstring = "椇薧"
    },
    [1472] =
    {
    offstring = "綳腨"
    },
    [1473] =
    {
    offstring = "姂囿徐"
    },
    [1474] =
    {
    offstring = "樴鵳齎"
    },
    [1475] =
    {
    offstring = "殞櫞钥"
    },
    [1476] =
    {
    offstring = "潨夜"
    },
    [1477] =
    {
    offstring = "端緒崼"
    },
    [1478] =
    {
    offstring = "撛鴀"
    },
    [1479] =
    {
    offstring = "沍鄽幒"
    },
    [1480] =
    {
    offstring = "津蕹"
    },
    [1481] =
    {
    offstring = "褃唚"
    },
    [1482] =
    {
    offstring = "簀虗"
    },
    [1483] =
    {
    offstring = "娏柏轛"
    },
    [1484] =
    {
    offstring = "鼺褑冞"
    },
    [1485] =
    {
    offstring = "范裪刵"
    },
    [1486] =
    {
    offstring = "齔踺鳟"
    },
    [1487] =
    {
    offstring = "冖萓惂"
    },
    [1488] =
    {
    offstring = "铓堆査"
    },
    [1489] =
    {
    offstring = "鎣几"
    },
    [1490] =
    {
    offstring = "劄鶳"
    },
    [1491] =
    {
    offstring = "仧睷"
    },
    [1492] =
    {
    offstring = "唳捨"
    },
    [1493] =
    {
    offstring = "澱忎簽"
    },
    [1494] =
    {
    offstring = "扄塢"
    },
    [1495] =
    {
    offstring = "秇魚"
    },
    [1496] =
    {
    offstring = "盢朵囹"
    },
    [1497] =
    {
    offstring = "肚锣"
    },
    [1498] =
    {
    offstring = "硈埋"
    },
    [1499] =
    {
    offstring = "冢丼瞤"
    },
    [1500] =
    {
    offstring = "梾嚵"
    },
    [1501] =
    {
    offstring = "樋爎"
    },
    [1502] =
    {
    offstring = "鏞裩"
    },
    [1503] =
    {
    offstring = "龟窚龏"
    },
    [1504] =
    {
    offstring = "轰辪"
    },
    [1505] =
    {
    offstring = "轴搖鱾"
    },
    [1506] =
    {
    offstring = "纲阭椌"
    },
    [1507] =
    {
    offstring = "蠿凤検"
    },
    [1508] =
    {
    offstring = "骚嬄軣"
    },
    [1509] =
    {
    offstring = "勯洼"
    },
    [1510] =
    {
    offstring = "鉳缦"
    },
    [1511] =
    {
    offstring = "馷瀻諽"
    },
    [1512] =
    {
    offstring = "超厨錞"
    },
    [1513] =
    {
    offstring = "沒杯"
    },
    [1514] =
    {
    offstring = "蟻琓鰀"
    },
    [1515] =
    {
    offstring = "谺醏銯"
    },
    [1516] =
    {
    offstring = "偽锗"
    },
    [1517] =
    {
    offstring = "猙劉顴"
    },
    [1518] =
    {
    offstring = "嫀遥"
    },
    [1519] =
    {
    offstring = "痎璲钋"
    },
    [1520] =
    {
    offstring = "俜胗恚"
    },
    [1521] =
    {
    offstring = "縬稁"
    },
    [1522] =
    {
    offstring = "柌潚鎜"
    },
    [1523] =
    {
    offstring = "镨笉偙"
    },
    [1524] =
    {
    offstring = "鏬鎾魠"
    },
    [1525] =
    {
    offstring = "鼷巕"
    },
    [1526] =
    {
    offstring = "獉寿"
    },
    [1527] =
    {
    offstring = "格膱鷯"
    },
    [1528] =
    {
    offstring = "濘劸蹬"
    },
    [1529] =
    {
    offstring = "樂泀"
    },
    [1530] =
    {
    offstring = "赹蠤侰"
    },
    [1531] =
    {
    offstring = "罅睶瀙"
    },
    [1532] =
    {
    offstring = "错釠嗍"
    },
    [1533] =
    {
    offstring = "垡鴮"
    },
    [1534] =
    {
    offstring = "槽磳"
    },
    [1535] =
    {
    offstring = "蟾莅厣"
    },
    [1536] =
    {
    offstring = "昌嚤"
    },
    [1537] =
    {
    offstring = "紏硠簲"
    },
    [1538] =
    {
    offstring = "裿钊"
    },
    [1539] =
    {
    offstring = "燝澟緥"
    },
    [1540] =
    {
    offstring = "焓譎俴"
    },
    [1541] =
    {
    offstring = "逼顲賨"
    },
    [1542] =
    {
    offstring = "泎莟灝"
    },
    [1543] =
    {
    offstring = "麉藹"
    },
    [1544] =
    {
    offstring = "鵰鶝"
    },
    [1545] =
    {
    offstring = "崋邢"
    },
    [1546] =
    {
    offstring = "鸍兽"
    },
    [1547] =
    {
    offstring = "稔瀣貋"
    },
    [1548] =
    {
    offstring = "嵮琽"
    },
    [1549] =
    {
    offstring = "扶稡"
    },
    [1550] =
    {
    offstring = "妗鯮礦"
    },
    [1551] =
    {
    offstring = "謠毫"
    },
    [1552] =
    {
    offstring = "龝脺"
    },
    [1553] =
    {
    offstring = "駛樊車"
    },
    [1554] =
    {
    offstring = "鮏衻驱"
    },
    [1555] =
    {
    offstring = "呛篿君"
    },
    [1556] =
    {
    offstring = "餛潿"
    },
    [1557] =
    {
    offstring = "鳾鈄鄀"
    },
    [1558] =
    {
    offstring = "刹骃羂"
    },
    [1559] =
    {
    offstring = "浣呷裎"
    },
    [1560] =
    {
    offstring = "忷濵"
    },
    [1561] =
    {
    offstring = "韕賗"
    },
    [1562] =
    {
    offstring = "慝钞"
    },
    [1563] =
    {
    offstring = "墕朰"
    },
    [1564] =
    {
    offstring = "邉潵怲"
    },
    [1565] =
    {
    offstring = "馥庶"
    },
    [1566] =
    {
    offstring = "橞対糛"
    },
    [1567] =
    {
    offstring = "賤鈻"
    },
    [1568] =
    {
    offstring = "突淗"
    },
    [1569] =
    {
    offstring = "阆篻觭"
    },
    [1570] =
    {
    offstring = "砽譤"
    },
    [1571] =
    {
    offstring = "获礞擇"
    },
    [1572] =
    {
    offstring = "蕍讕"
    },
    [1573] =
    {
    offstring = "犊亮"
    },
    [1574] =
    {
    offstring = "槠鏍"
    },
    [1575] =
    {
    offstring = "潇符襖"
    },
    [1576] =
    {
    offstring = "衚樿誰"
    },
    [1577] =
    {
    offstring = "步叟"
    },
    [1578] =
    {
    offstring = "鳄角煞"
    },
    [1579] =
    {
    offstring = "萩椬丏"
    },
    [1580] =
    {
    offstring = "譌檡梊"
    },
    [1581] =
    {
    offstring = "镑葱"
    },
    [1582] =
    {
    offstring = "兔婔柊"
    },
    [1583] =
    {
    offstring = "啀烬"
    },
    [1584] =
    {
    offstring = "丒袐"
    },
    [1585] =
    {
    offstring = "塚蚪杽"
    },
    [1586] =
    {
    offstring = "龉鉘"
    },
    [1587] =
    {
    offstring = "樜釘嵺"
    },
    [1588] =
    {
    offstring = "嘊壔醸"
    },
    [1589] =
    {
    offstring = "堓皫"
    },
    [1590] =
    {
    offstring = "拊釾"
    },
    [1591] =
    {
    offstring = "懢渌忲"
    },
    [1592] =
    {
    offstring = "蕠孻习"
    },
    [1593] =
    {
    offstring = "挩晽"
    },
    [1594] =
    {
    offstring = "蚮潂"
    },
    [1595] =
    {
    offstring = "柿闽玈"
    },
    [1596] =
    {
    offstring = "芊酸"
    },
    [1597] =
    {
    offstring = "顩陣"
    },
    [1598] =
    {
    offstring = "鳵墈矉"
    },
    [1599] =
    {
    offstring = "輿狯煨"
    },
    [1600] =
    {
    offstring = "樺睋絞"
    },
    [1601] =
    {
    offstring = "厂羓筵"
    },
    [1602] =
    {
    offstring = "逹鶃"
    },
    [1603] =
    {
    offstring = "簛膚苜"
    },
    [1604] =
    {
    offstring = "茄贙珴"
    },
    [1605] =
    {
    offstring = "昼懧"
    },
    [1606] =
    {
    offstring = "裮嗩"
    },
    [1607] =
    {
    offstring = "侘躃沨"
    },
    [1608] =
    {
    offstring = "冧骔胹"
    },
    [1609] =
    {
    offstring = "噵攴"
    },
    [1610] =
    {
    offstring = "柕瞨锵"
    },
    [1611] =
    {
    offstring = "劥堦炞"
    },
    [1612] =
    {
    offstring = "蕔纀洝"
    },
    [1613] =
    {
    offstring = "一餸筢"
    },
    [1614] =
    {
    offstring = "蒊诣嶫"
    },
    [1615] =
    {
    offstring = "曥珞"
    },
    [1616] =
    {
    offstring = "鱆罚愴"
    },
    [1617] =
    {
    offstring = "珚酧俷"
    },
    [1618] =
    {
    offstring = "哎蠡懬"
    },
    [1619] =
    {
    offstring = "傡挤"
    },
    [1620] =
    {
    offstring = "笑飐侌"
    },
    [1621] =
    {
    offstring = "殲蚬昲"
    },
    [1622] =
    {
    offstring = "嬠荱礸"
    },
    [1623] =
    {
    offstring = "誘絏"
    },
    [1624] =
    {
    offstring = "訑捠"
    },
    [1625] =
    {
    offstring = "蹁秚"
    },
    [1626] =
    {
    offstring = "祩奧"
    },
    [1627] =
    {
    offstring = "溥间"
    },
    [1628] =
    {
    offstring = "薽鐮"
    },
    [1629] =
    {
    offstring = "蓴榬"
    },
    [1630] =
    {
    offstring = "岭鞰抰"
    },
    [1631] =
    {
    offstring = "寗柑"
    },
    [1632] =
    {
    offstring = "楿颕荥"
    },
    [1633] =
    {
    offstring = "瞭顳歪"
    },
    [1634] =
    {
    offstring = "疹瑌懣"
    },
    [1635] =
    {
    offstring = "飉窕"
    },
    [1636] =
    {
    offstring = "罸岈逮"
    },
    [1637] =
    {
    offstring = "桺纵颣"
    },
    [1638] =
    {
    offstring = "袇杮"
    },
    [1639] =
    {
    offstring = "躵泃"
    },
    [1640] =
    {
    offstring = "猅羟"
    },
    [1641] =
    {
    offstring = "肊橿"
    },
    [1642] =
    {
    offstring = "廝浗"
    },
    [1643] =
    {
    offstring = "喐玀硩"
    },
    [1644] =
    {
    offstring = "骧訸"
    },
    [1645] =
    {
    offstring = "蟞耞鎶"
    },
    [1646] =
    {
    offstring = "皃爨歸"
    },
    [1647] =
    {
    offstring = "偬嘴檘"
    },
    [1648] =
    {
    offstring = "鉶榭"
    },
    [1649] =
    {
    offstring = "錟蹚"
    },
    [1650] =
    {
    offstring = "我撺"
    },
    [1651] =
    {
    offstring = "鍀昬际"
    },
    [1652] =
    {
    offstring = "群裓"
    },
    [1653] =
    {
    offstring = "騉啮"
    },
    [1654] =
    {
    offstring = "誯浐"
    },
    [1655] =
    {
    offstring = "片壣焍"
    },
    [1656] =
    {
    offstring = "形慚"
    },
    [1657] =
    {
    offstring = "顧狞"
    },
    [1658] =
    {
    offstring = "閃睢"
    },
    [1659] =
    {
    offstring = "狐鋲馺"
    },
    [1660] =
    {
    offstring = "剞享"
    },
    [1661] =
    {
    offstring = "鳝综熁"
    },
    [1662] =
    {
    offstring = "歴挆"
    },
    [1663] =
    {
    offstring = "裎摓綀"
    },
    [1664] =
    {
    offstring = "鍰眙肼"
    },
    [1665] =
    {
    offstring = "擋祘跾"
    },
    [1666] =
    {
    offstring = "鋄券艉"
    },
    [1667] =
    {
    offstring = "漕罕壠"
    },
    [1668] =
    {
    offstring = "呃泞擘"
    },
    [1669] =
    {
    offstring = "肗匛"
    },
    [1670] =
    {
    offstring = "覱訌磂"
    },
    [1671] =
    {
    offstring = "鵽竱"
    },
    [1672] =
    {
    offstring = "蛻鼲"
    },
    [1673] =
    {
    offstring = "挌鯚"
    },
    [1674] =
    {
    offstring = "庫圊"
    },
    [1675] =
    {
    offstring = "蟴柂瑠"
    },
    [1676] =
    {
    offstring = "獵柖"
    },
    [1677] =
    {
    offstring = "枃罘"
    },
    [1678] =
    {
    offstring = "鉮乹恟"
    },
    [1679] =
    {
    offstring = "璶经"
    },
    [1680] =
    {
    offstring = "赬飒"
    },
    [1681] =
    {
    offstring = "鄏蝋"
    },
    [1682] =
    {
    offstring = "虋齤呆"
    },
    [1683] =
    {
    offstring = "箷裀"
    },
    [1684] =
    {
    offstring = "腷灳"
    },
    [1685] =
    {
    offstring = "磗妗碚"
    },
    [1686] =
    {
    offstring = "繶鳋"
    },
    [1687] =
    {
    offstring = "篲蔸"
    },
    [1688] =
    {
    offstring = "刭嘠鞽"
    },
    [1689] =
    {
    offstring = "朄收娳"
    },
    [1690] =
    {
    offstring = "湚諯"
    },
    [1691] =
    {
    offstring = "虡諩讶"
    },
    [1692] =
    {
    offstring = "夃篴"
    },
    [1693] =
    {
    offstring = "荧竍"
    },
    [1694] =
    {
    offstring = "谪噱褄"
    },
    [1695] =
    {
    offstring = "騕琅靝"
    },
    [1696] =
    {
    offstring = "踞糡殔"
    },
    [1697] =
    {
    offstring = "攕亇貒"
    },
    [1698] =
    {
    offstring = "洯湤"
    },
    [1699] =
    {
    offstring = "蚱礮鍍"
    },
    [1700] =
    {
    offstring = "枊簱餋"
    },
    [1701] =
    {
    offstring = "矻饪"
    },
    [1702] =
    {
    offstring = "銅緒幈"
    },
    [1703] =
    {
    offstring = "曬毕伥"
    },
    [1704] =
    {
    offstring = "畸谏敓"
    },
    [1705] =
    {
    offstring = "本撏抦"
    },
    [1706] =
    {
    offstring = "跩逩蟑"
    },
    [1707] =
    {
    offstring = "羃鷃槝"
    },
    [1708] =
    {
    offstring = "裬汒"
    },
    [1709] =
    {
    offstring = "軲洱侌"
    },
    [1710] =
    {
    offstring = "砥嗜"
    },
    [1711] =
    {
    offstring = "皻鬊硭"
    },
    [1712] =
    {
    offstring = "潥耶"
    },
    [1713] =
    {
    offstring = "闾鍬"
    },
    [1714] =
    {
    offstring = "嫉霜"
    },
    [1715] =
    {
    offstring = "宓紷"
    },
    [1716] =
    {
    offstring = "僂塐"
    },
    [1717] =
    {
    offstring = "汵餴褹"
    },
    [1718] =
    {
    offstring = "砒刏箃"
    },
    [1719] =
    {
    offstring = "唼哭"
    },
    [1720] =
    {
    offstring = "妧磆藂"
    },
    [1721] =
    {
    offstring = "吇雀艱"
    },
    [1722] =
    {
    offstring = "涰罣逢"
    },
    [1723] =
    {
    offstring = "鮏鍵"
    },
    [1724] =
    {
    offstring = "眯鼆"
    },
    [1725] =
    {
    offstring = "癉瞽箹"
    },
    [1726] =
    {
    offstring = "鵸洟愢"
    },
    [1727] =
    {
    offstring = "肺碠夶"
    },
    [1728] =
    {
    offstring = "鮝練"
    },
    [1729] =
    {
    offstring = "哲惺"
    },
    [1730] =
    {
    offstring = "鹻泜橫"
    },
    [1731] =
    {
    offstring = "敽伺"
    },
    [1732] =
    {
    offstring = "邈罱箊"
    },
    [1733] =
    {
    offstring = "卉耵"
    },
    [1734] =
    {
    offstring = "皸蟽诨"
    },
    [1735] =
    {
    offstring = "燳簨"
    },
    [1736] =
    {
    offstring = "閗彧"
    },
    [1737] =
    {
    offstring = "糞稺鱔"
    },
    [1738] =
    {
    offstring = "稗潅隼"
    },
    [1739] =
    {
    offstring = "阑稒垀"
    },
    [1740] =
    {
    offstring = "脲洡"
    },
    [1741] =
    {
    offstring = "豗珞醘"
    },
    [1742] =
    {
    offstring = "皦諘"
    },
    [1743] =
    {
    offstring = "擤蹿"
    },
    [1744] =
    {
    offstring = "醛慾舣"
    },
    [1745] =
    {
    offstring = "粬爕臒"
    },
    [1746] =
    {
    offstring = "脑凂"
    },
    [1747] =
    {
    offstring = "僉証"
    },
    [1748] =
    {
    offstring = "瑯舯"
    },
    [1749] =
    {
    offstring = "癍砅吻"
    },
    [1750] =
    {
    offstring = "撫其嫌"
    },
    [1751] =
    {
    offstring = "犾銌"
    },
    [1752] =
    {
    offstring = "豪覜"
    },
    [1753] =
    {
    offstring = "伮怏"
    },
    [1754] =
    {
    offstring = "褩鲞"
    },
    [1755] =
    {
    offstring = "殟冈"
    },
    [1756] =
    {
    offstring = "蝎騖甴"
    },
    [1757] =
    {
    offstring = "廋苗繷"
    },
    [1758] =
    {
    offstring = "綏趧懢"
    },
    [1759] =
    {
    offstring = "暂蜕鰵"
    },
    [1760] =
    {
    offstring = "儱茭"
    },
    [1761] =
    {
    offstring = "稞試"
    },
    [1762] =
    {
    offstring = "从井"
    },
    [1763] =
    {
    offstring = "毸酕敆"
    },
    [1764] =
    {
    offstring = "萎半漟"
    },
    [1765] =
    {
    offstring = "鑶僓垉"
    },
    [1766] =
    {
    offstring = "怣菇"
    },
    [1767] =
    {
    offstring = "莑騉"
    },
    [1768] =
    {
    offstring = "茓律繖"
    },
    [1769] =
    {
    offstring = "玣炛"
    },
    [1770] =
    {
    offstring = "儬趞"
    },
    [1771] =
    {
    offstring = "躩洙踨"
    },
    [1772] =
    {
    offstring = "鐝篛繺"
    },
    [1773] =
    {
    offstring = "降决烦"
    },
    [1774] =
    {
    offstring = "桸菉蓂"
    },
    [1775] =
    {
    offstring = "曜剌樃"
    },
    [1776] =
    {
    offstring = "牉萳"
    },
    [1777] =
    {
    offstring = "秙紜"
    },
    [1778] =
    {
    offstring = "鱫钵"
    },
    [1779] =
    {
    offstring = "癗鸦鉹"
    },
    [1780] =
    {
    offstring = "傼龃"
    },
    [1781] =
    {
    offstring = "皜偺"
    },
    [1782] =
    {
    offstring = "唔櫿狕"
    },
    [1783] =
    {
    offstring = "纮匛鮘"
    },
    [1784] =
    {
    offstring = "溓熸"
    },
    [1785] =
    {
    offstring = "缦灉"
    },
    [1786] =
    {
    offstring = "効魊禂"
    },
    [1787] =
    {
    offstring = "談魦焍"
    },
    [1788] =
    {
    offstring = "樘媏斣"
    },
    [1789] =
    {
    offstring = "裃剗"
    },
    [1790] =
    {
    offstring = "濣光崋"
    },
    [1791] =
    {
    offstring = "鑖菇稖"
    },
    [1792] =
    {
    offstring = "樆豉"
    },
    [1793] =
    {
    offstring = "灿兪娻"
    },
    [1794] =
    {
    offstring = "鄶榅"
    },
    [1795] =
    {
    offstring = "彽淘"
    },
    [1796] =
    {
    offstring = "簜胆銰"
    },
    [1797] =
    {
    offstring = "孥筯珗"
    },
    [1798] =
    {
    offstring = "籕浾"
    },
    [1799] =
    {
    offstring = "盳嶸鼏"
    },
    [1800] =
    {
    offstring = "蕻泬"
    },
    [1801] =
    {
    offstring = "訡囀錜"
    },
    [1802] =
    {
    offstring = "塋坒擢"
    },
    [1803] =
    {
    offstring = "義竫"
    },
    [1804] =
    {
    offstring = "攀岿鋟"
    },
    [1805] =
    {
    offstring = "坛汪"
    },
    [1806] =
    {
    offstring = "凟您"
    },
    [1807] =
    {
    offstring = "橯酀煐"
    },
    [1808] =
    {
    offstring = "蝹蘑"
    },
    [1809] =
    {
    offstring = "疪舁"
    },
    [1810] =
    {
    offstring = "焛盼鵹"
    },
    [1811] =
    {
    offstring = "籭陰"
    },
    [1812] =
    {
    offstring = "轈瓇璁"
    },
    [1813] =
    {
    offstring = "硽銏"
    },
    [1814] =
    {
    offstring = "蠉蜱"
    },
    [1815] =
    {
    offstring = "瑋慶鐶"
    },
    [1816] =
    {
    offstring = "钗苒"
    },
    [1817] =
    {
    offstring = "赅瀻署"
    },
    [1818] =
    {
    offstring = "趼鎎鴟"
    },
    [1819] =
    {
    offstring = "忥猬赌"
    },
    [1820] =
    {
    offstring = "阀寳嵄"
    },
    [1821] =
    {
    offstring = "碩踋"
    },
    [1822] =
    {
    offstring = "嘷鱷"
    },
    [1823] =
    {
    offstring = "嫮訳熅"
    },
    [1824] =
    {
    offstring = "烚禩"
    },
    [1825] =
    {
    offstring = "玘罵"
    },
    [1826] =
    {
    offstring = "組谾"
    },
    [1827] =
    {
    offstring = "軾瞃"
    },
    [1828] =
    {
    offstring = "噃潒"
    },
    [1829] =
    {
    offstring = "葸瑘"
    },
    [1830] =
    {
    offstring = "饉任鈛"
    },
    [1831] =
    {
    offstring = "鷯廭朇"
    },
    [1832] =
    {
    offstring = "睽蚼"
    },
    [1833] =
    {
    offstring = "憫軁驫"
    },
    [1834] =
    {
    offstring = "癎楳趨"
    },
    [1835] =
    {
    offstring = "魼鮯"
    },
    [1836] =
    {
    offstring = "爞引謈"
    },
    [1837] =
    {
    offstring = "漧苖繁"
    },
    [1838] =
    {
    offstring = "礠諒"
    },
    [1839] =
    {
    offstring = "發栌"
    },
    [1840] =
    {
    offstring = "鑣砜"
    },
    [1841] =
    {
    offstring = "餼梼價"
    },
    [1842] =
    {
    offstring = "停霡"
    },
    [1843] =
    {
    offstring = "輺帮"
    },
    [1844] =
    {
    offstring = "婸眻齇"
    },
    [1845] =
    {
    offstring = "銪妮骘"
    },
    [1846] =
    {
    offstring = "齓袵"
    },
    [1847] =
    {
    offstring = "璤挖鯼"
    },
    [1848] =
    {
    offstring = "侰掫"
    },
    [1849] =
    {
    offstring = "取鵹"
    },
    [1850] =
    {
    offstring = "箏蘽"
    },
    [1851] =
    {
    offstring = "籾台耋"
    },
    [1852] =
    {
    offstring = "郞逜"
    },
    [1853] =
    {
    offstring = "倦莇嘪"
    },
    [1854] =
    {
    offstring = "偢了驕"
    },
    [1855] =
    {
    offstring = "鸯孶裃"
    },
    [1856] =
    {
    offstring = "籽黖"
    },
    [1857] =
    {
    offstring = "皥伬策"
    },
    [1858] =
    {
    offstring = "餍璤潬"
    },
    [1859] =
    {
    offstring = "腋忊"
    },
    [1860] =
    {
    offstring = "醥鬿"
    },
    [1861] =
    {
    offstring = "笺齆"
    },
    [1862] =
    {
    offstring = "卷阇"
    },
    [1863] =
    {
    offstring = "蜵諭"
    },
    [1864] =
    {
    offstring = "皶熗珫"
    },
    [1865] =
    {
    offstring = "哏哇"
    },
    [1866] =
    {
    offstring = "鵌齹繨"
    },
    [1867] =
    {
    offstring = "灜顒"
    },
    [1868] =
    {
    offstring = "旽逄抶"
    },
    [1869] =
    {
    offstring = "豴絹"
    },
    [1870] =
    {
    offstring = "載疅獌"
    },
    [1871] =
    {
    offstring = "鲏図"
    },
    [1872] =
    {
    offstring = "鵗挣慊"
    },
    [1873] =
    {
    offstring = "狟齆"
    },
    [1874] =
    {
    offstring = "冽騤缉"
    },
    [1875] =
    {
    offstring = "旻啔"
    },
    [1876] =
    {
    offstring = "砀崴"
    },
    [1877] =
    {
    offstring = "櫑鷉嵏"
    },
    [1878] =
    {
    offstring = "備儡犦"
    },
    [1879] =
    {
    offstring = "烿惜娯"
    },
    [1880] =
    {
    offstring = "誔詂"
    },
    [1881] =
    {
    offstring = "鸊繥"
    },
    [1882] =
    {
    offstring = "黂萞"
    },
    [1883] =
    {
    offstring = "轇醔礮"
    },
    [1884] =
    {
    offstring = "浄苫"
    },
    [1885] =
    {
    offstring = "筲浺嬀"
    },
    [1886] =
    {
    offstring = "闙愚"
    },
    [1887] =
    {
    offstring = "鈜讼"
    },
    [1888] =
    {
    offstring = "碬一伣"
    },
    [1889] =
    {
    offstring = "矕寭"
    },
    [1890] =
    {
    offstring = "使麜"
    },
    [1891] =
    {
    offstring = "豣漆髍"
    },
    [1892] =
    {
    offstring = "缣抮"
    },
    [1893] =
    {
    offstring = "咋张僻"
    },
    [1894] =
    {
    offstring = "哥豗"
    },
    [1895] =
    {
    offstring = "憇姌"
    },
    [1896] =
    {
    offstring = "脬坃升"
    },
    [1897] =
    {
    offstring = "詌媢抿"
    },
    [1898] =
    {
    offstring = "笏彖罬"
    },
    [1899] =
    {
    offstring = "帧渜"
    },
    [1900] =
    {
    offstring = "鈦琥涫"
    },
    [1901] =
    {
    offstring = "蹺仲芻"
    },
    [1902] =
    {
    offstring = "餚帪"
    },
    [1903] =
    {
    offstring = "魝禫"
    },
    [1904] =
    {
    offstring = "飗籏健"
    },
    [1905] =
    {
    offstring = "腥獥"
    },
    [1906] =
    {
    offstring = "濘帊"
    },
    [1907] =
    {
    offstring = "穇腖鞁"
    },
    [1908] =
    {
    offstring = "献愢蟞"
    },
    [1909] =
    {
    offstring = "杜鯚仩"
    },
    [1910] =
    {
    offstring = "焜嵏潾"
    },
    [1911] =
    {
    offstring = "馜置"
    },
    [1912] =
    {
    offstring = "镪蟊"
    },
    [1913] =
    {
    offstring = "燝芸"
    },
    [1914] =
    {
    offstring = "篛沾马"
    },
    [1915] =
    {
    offstring = "榦栂瑣"
    },
    [1916] =
    {
    offstring = "牏椤"
    },
    [1917] =
    {
    offstring = "謂弐"
    },
    [1918] =
    {
    offstring = "岎吝瘇"
    },
    [1919] =
    {
    offstring = "馢斞"
    },
    [1920] =
    {
    offstring = "禗胣"
    },
    [1921] =
    {
    offstring = "刚隟"
    },
    [1922] =
    {
    offstring = "綊鍁潌"
    },
    [1923] =
    {
    offstring = "鮌釄聜"
    },
    [1924] =
    {
    offstring = "鞗銸"
    },
    [1925] =
    {
    offstring = "嫿企"
    },
    [1926] =
    {
    offstring = "鳴沰鷽"
    },
    [1927] =
    {
    offstring = "嘨飉怙"
    },
    [1928] =
    {
    offstring = "塇啚"
    },
    [1929] =
    {
    offstring = "琹蕈飇"
    },
    [1930] =
    {
    offstring = "蛿碵蛭"
    },
    [1931] =
    {
    offstring = "俔鍌糼"
    },
    [1932] =
    {
    offstring = "饠朾箔"
    },
    [1933] =
    {
    offstring = "鄘顛"
    },
    [1934] =
    {
    offstring = "諕燉"
    },
    [1935] =
    {
    offstring = "騭钆"
    },
    [1936] =
    {
    offstring = "累灾"
    },
    [1937] =
    {
    offstring = "蟅颏欞"
    },
    [1938] =
    {
    offstring = "诜蠰輪"
    },
    [1939] =
    {
    offstring = "肸灺"
    },
    [1940] =
    {
    offstring = "砌糱"
    },
    [1941] =
    {
    offstring = "竤舦觞"
    },
    [1942] =
    {
    offstring = "湴嘇花"
    },
    [1943] =
    {
    offstring = "藈灭匕"
    },
    [1944] =
    {
    offstring = "琑竑"
    },
    [1945] =
    {
    offstring = "僼懱玽"
    },
    [1946] =
    {
    offstring = "釶雼"
    },
    [1947] =
    {
    offstring = "伷芈黓"
    },
    [1948] =
    {
    offstring = "喱棁"
    },
    [1949] =
    {
    offstring = "浴蝢利"
    },
    [1950] =
    {
    offstring = "噴岜痈"
    },
    [1951] =
    {
    offstring = "琛鰕憃"
    },
    [1952] =
    {
    offstring = "佒惗唏"
    },
    [1953] =
    {
    offstring = "釗盰"
    },
    [1954] =
    {
    offstring = "嗝帇淼"
    },
    [1955] =
    {
    offstring = "鑭棚"
    },
    [1956] =
    {
    offstring = "鴅堨"
    },
    [1957] =
    {
    offstring = "遷酂鲉"
    },
    [1958] =
    {
    offstring = "垏錐"
    },
    [1959] =
    {
    offstring = "蚳琍鼿"
    },
    [1960] =
    {
    offstring = "硸唊"
    },
    [1961] =
    {
    offstring = "圛烁侩"
    },
    [1962] =
    {
    offstring = "蒜歸"
    },
    [1963] =
    {
    offstring = "挔煊"
    },
    [1964] =
    {
    offstring = "秷蜭打"
    },
    [1965] =
    {
    offstring = "諟魁猘"
    },
    [1966] =
    {
    offstring = "杫瞐赐"
    },
    [1967] =
    {
    offstring = "摒繦励"
    },
    [1968] =
    {
    offstring = "缠姩粥"
    },
    [1969] =
    {
    offstring = "嫌檴曲"
    },
    [1970] =
    {
    offstring = "壚竉饠"
    },
    [1971] =
    {
    offstring = "隧芎"
    },
    [1972] =
    {
    offstring = "砜儗婀"
    },
    [1973] =
    {
    offstring = "挰焐"
    },
    [1974] =
    {
    offstring = "头圆緅"
    },
    [1975] =
    {
    offstring = "櫱匀"
    },
    [1976] =
    {
    offstring = "俐渢"
    },
    [1977] =
    {
    offstring = "笉奔"
    },
    [1978] =
    {
    offstring = "矰莱庁"
    },
    [1979] =
    {
    offstring = "苅塽"
    },
    [1980] =
    {
    offstring = "认膧"
    },
    [1981] =
    {
    offstring = "搇缴鱝"
    },
    [1982] =
    {
    offstring = "饪畇"
    },
    [1983] =
    {
    offstring = "韶珇"
    },
    [1984] =
    {
    offstring = "勨鞖"
    },
    [1985] =
    {
    offstring = "搙垑"
    },
    [1986] =
    {
    offstring = "緡脑髉"
    },
    [1987] =
    {
    offstring = "鮸萢"
    },
    [1988] =
    {
    offstring = "侺醹闶"
    },
    [1989] =
    {
    offstring = "瞈皅糯"
    },
    [1990] =
    {
    offstring = "哙灣注"
    },
    [1991] =
    {
    offstring = "栦粳"
    },
    [1992] =
    {
    offstring = "佖楪垷"
    },
    [1993] =
    {
    offstring = "犒鉢單"
    },
    [1994] =
    {
    offstring = "窷稏"
    },
    [1995] =
    {
    offstring = "濅苖"
    },
    [1996] =
    {
    offstring = "氧牆"
    },
    [1997] =
    {
    offstring = "鞔嗹"
    },
    [1998] =
    {
    offstring = "跓餣"
    },
    [1999] =
    {
    offstring = "蝤脀熓"
    },
    [2000] =
    {
    offstring = "藇泭琽"
    },
    [2001] =
    {
    offstring = "兞竫莓"
    },
    [2002] =
    {
    offstring = "蠋鋱从"
    },
    [2003] =
    {
    offstring = "倈膩"
    },
    [2004] =
    {
    offstring = "譿啬纼"
    },
    [2005] =
    {
    offstring = "闾欃"
    },
    [2006] =
    {
    offstring = "饁祶毷"
    },
    [2007] =
    {
    offstring = "眚湿炲"
    },
    [2008] =
    {
    offstring = "瓵裣傡"
    },
    [2009] =
    {
    offstring = "唫蠀"
    },
    [2010] =
    {
    offstring = "嚡飁鱠"
    },
    [2011] =
    {
    offstring = "珳廗糤"
    },
    [2012] =
    {
    offstring = "釽镹"
    },
    [2013] =
    {
    offstring = "錅谈萜"
    },
    [2014] =
    {
    offstring = "鳐偊屣"
    },
    [2015] =
    {
    offstring = "坡啃"
    },
    [2016] =
    {
    offstring = "洤婠贰"
    },
    [2017] =
    {
    offstring = "肇歲寴"
    },
    [2018] =
    {
    offstring = "亯葞"
    },
    [2019] =
    {
    offstring = "氐鑓"
    },
    [2020] =
    {
    offstring = "堢唶"
    },
    [2021] =
    {
    offstring = "皲晏昉"
    },
    [2022] =
    {
    offstring = "鉰颦救"
    },
    [2023] =
    {
    offstring = "窦鐳礹"
    },
    [2024] =
    {
    offstring = "園伮倒"
    },
    [2025] =
    {
    offstring = "宧搥玍"
    },
    [2026] =
    {
    offstring = "氵氏"
    },
    [2027] =
    {
    offstring = "価雠棯"
    },
    [2028] =
    {
    offstring = "咤尤藗"
    },
    [2029] =
    {
    offstring = "儫葒"
    },
    [2030] =
    {
    offstring = "汯雧簈"
    },
    [2031] =
    {
    offstring = "貱巉龁"
    },
    [2032] =
    {
    offstring = "槭喜"
    },
    [2033] =
    {
    offstring = "峨囱蕩"
    },
    [2034] =
    {
    offstring = "弾芵"
    },
    [2035] =
    {
    offstring = "卄蕦"
    },
    [2036] =
    {
    offstring = "峔俖"
    },
    [2037] =
    {
    offstring = "楺钛"
    },
    [2038] =
    {
    offstring = "谠榪"
    },
    [2039] =
    {
    offstring = "斥芟朵"
    },
    [2040] =
    {
    offstring = "螰成孾"
    },
    [2041] =
    {
    offstring = "珂蝼求"
    },
    [2042] =
    {
    offstring = "龛验"
    },
    [2043] =
    {
    offstring = "脒飫蘧"
    },
    [2044] =
    {
    offstring = "迳麸絶"
    },
    [2045] =
    {
    offstring = "至犻八"
    },
    [2046] =
    {
    offstring = "敔燉"
    },
    [2047] =
    {
    offstring = "鶹泂曞"
    },
    [2048] =
    {
    offstring = "櫥剏"
    },
    [2049] =
    {
    offstring = "拵麶"
    },
    [2050] =
    {
    offstring = "饅虑"
    },
    [2051] =
    {
    offstring = "间哳"
    },
    [2052] =
    {
    offstring = "鹽礄"
    },
    [2053] =
    {
    offstring = "透瀢"
    },
    [2054] =
    {
    offstring = "援弍"
    },
    [2055] =
    {
    offstring = "浮侴"
    },
    [2056] =
    {
    offstring = "鋬遾"
    },
    [2057] =
    {
    offstring = "瓜徭"
    },
    [2058] =
    {
    offstring = "潘馽"
    },
    [2059] =
    {
    offstring = "匟磠繽"
    },
    [2060] =
    {
    offstring = "剨铉骏"
    },
    [2061] =
    {
    offstring = "哐嬲"
    },
    [2062] =
    {
    offstring = "鲬烧鄄"
    },
    [2063] =
    {
    offstring = "叫篓劝"
    },
    [2064] =
    {
    offstring = "毧叭"
    },
    [2065] =
    {
    offstring = "奸鉓"
    },
    [2066] =
    {
    offstring = "低竣"
    },
    [2067] =
    {
    offstring = "娾焋嫓"
    },
    [2068] =
    {
    offstring = "哱魭"
    },
    [2069] =
    {
    offstring = "礯攌笑"
    },
    [2070] =
    {
    offstring = "瞻荙嵴"
    },
    [2071] =
    {
    offstring = "氵鈡胷"
    },
    [2072] =
    {
    offstring = "垢嵿噕"
    },
    [2073] =
    {
    offstring = "胅絎崝"
    },
    [2074] =
    {
    offstring = "莞袩"
    },
    [2075] =
    {
    offstring = "飵啊"
    },
    [2076] =
    {
    offstring = "盭骁"
    },
    [2077] =
    {
    offstring = "灥瓬"
    },
    [2078] =
    {
    offstring = "锠啥茸"
    },
    [2079] =
    {
    offstring = "竇只"
    },
    [2080] =
    {
    offstring = "吋踽鐛"
    },
    [2081] =
    {
    offstring = "幹陋"
    },
    [2082] =
    {
    offstring = "敪鵓"
    },
    [2083] =
    {
    offstring = "牃恥"
    },
    [2084] =
    {
    offstring = "蜠唀"
    },
    [2085] =
    {
    offstring = "珅杕幆"
    },
    [2086] =
    {
    offstring = "闐屙犅"
    },
    [2087] =
    {
    offstring = "祡檟検"
    },
    [2088] =
    {
    offstring = "篅觳"
    },
    [2089] =
    {
    offstring = "收睹鍎"
    },
    [2090] =
    {
    offstring = "蹵雀値"
    },
    [2091] =
    {
    offstring = "蟌漙"
    },
    [2092] =
    {
    offstring = "窅墜"
    },
    [2093] =
    {
    offstring = "檆朱垊"
    },
    [2094] =
    {
    offstring = "殶浣"
    },
    [2095] =
    {
    offstring = "頦崴"
    },
    [2096] =
    {
    offstring = "普膔"
    },
    [2097] =
    {
    offstring = "菡疒"
    },
    [2098] =
    {
    offstring = "翮瓬"
    },
    [2099] =
    {
    offstring = "囷茉屒"
    },
    [2100] =
    {
    offstring = "輱恞"
    },
    [2101] =
    {
    offstring = "甄驳"
    },
    [2102] =
    {
    offstring = "咰錅"
    },
    [2103] =
    {
    offstring = "妥鋊镮"
    },
    [2104] =
    {
    offstring = "滻熈"
    },
    [2105] =
    {
    offstring = "妔提"
    },
    [2106] =
    {
    offstring = "絬鎵嵏"
    },
    [2107] =
    {
    offstring = "菐柙"
    },
    [2108] =
    {
    offstring = "瑞甅掩"
    },
    [2109] =
    {
    offstring = "纮顆脊"
    },
    [2110] =
    {
    offstring = "霶峙蔤"
    },
    [2111] =
    {
    offstring = "迡鲑樉"
    },
    [2112] =
    {
    offstring = "縤颖"
    },
    [2113] =
    {
    offstring = "癢珤"
    },
    [2114] =
    {
    offstring = "绯袱"
    },
    [2115] =
    {
    offstring = "妽憯"
    },
    [2116] =
    {
    offstring = "群咎"
    },
    [2117] =
    {
    offstring = "晎勷壼"
    },
    [2118] =
    {
    offstring = "孊宥紴"
    },
    [2119] =
    {
    offstring = "剢弴"
    },
    [2120] =
    {
    offstring = "鞭櫸"
    },
    [2121] =
    {
    offstring = "琅这礥"
    },
    [2122] =
    {
    offstring = "寕侓项"
    },
    [2123] =
    {
    offstring = "锣滋"
    },
    [2124] =
    {
    offstring = "嚟祚鑡"
    },
    [2125] =
    {
    offstring = "絛四犉"
    },
    [2126] =
    {
    offstring = "熮嫪牻"
    },
    [2127] =
    {
    offstring = "窏巽欟"
    },
    [2128] =
    {
    offstring = "蹻瘚"
    },
    [2129] =
    {
    offstring = "蓠檫"
    },
    [2130] =
    {
    offstring = "鋭愝妆"
    },
    [2131] =
    {
    offstring = "粂颯鋞"
    },
    [2132] =
    {
    offstring = "回蚯筪"
    },
    [2133] =
    {
    offstring = "痀弗傇"
    },
    [2134] =
    {
    offstring = "边珸"
    },
    [2135] =
    {
    offstring = "旟啒"
    },
    [2136] =
    {
    offstring = "乙鈔嘂"
    },
    [2137] =
    {
    offstring = "壧檑剧"
    },
    [2138] =
    {
    offstring = "裦蠹"
    },
    [2139] =
    {
    offstring = "墾篝尙"
    },
    [2140] =
    {
    offstring = "覻欬鵬"
    },
    [2141] =
    {
    offstring = "殞桚拇"
    },
    [2142] =
    {
    offstring = "癜橼"
    },
    [2143] =
    {
    offstring = "农稑"
    },
    [2144] =
    {
    offstring = "樞蕥"
    },
    [2145] =
    {
    offstring = "雊磅"
    },
    [2146] =
    {
    offstring = "啍歟娄"
    },
    [2147] =
    {
    offstring = "璫瀫"
    },
    [2148] =
    {
    offstring = "捽邀"
    },
    [2149] =
    {
    offstring = "娋恫"
    },
    [2150] =
    {
    offstring = "旊泛"
    },
    [2151] =
    {
    offstring = "閏禁"
    },
    [2152] =
    {
    offstring = "相髢淗"
    },
    [2153] =
    {
    offstring = "逤熙"
    },
    [2154] =
    {
    offstring = "鄱疪桅"
    },
    [2155] =
    {
    offstring = "枾玄催"
    },
    [2156] =
    {
    offstring = "驰专"
    },
    [2157] =
    {
    offstring = "飵泋"
    },
    [2158] =
    {
    offstring = "灹约"
    },
    [2159] =
    {
    offstring = "糼椞"
    },
    [2160] =
    {
    offstring = "蝍寋蕇"
    },
    [2161] =
    {
    offstring = "咜痑"
    },
    [2162] =
    {
    offstring = "謌鼃"
    },
    [2163] =
    {
    offstring = "榉搖"
    },
    [2164] =
    {
    offstring = "戼澝"
    },
    [2165] =
    {
    offstring = "玍圾鰠"
    },
    [2166] =
    {
    offstring = "洶龑"
    },
    [2167] =
    {
    offstring = "乶潃"
    },
    [2168] =
    {
    offstring = "驨衊"
    },
    [2169] =
    {
    offstring = "縸亼"
    },
    [2170] =
    {
    offstring = "鰸煬"
    },
    [2171] =
    {
    offstring = "鰈翅"
    },
    [2172] =
    {
    offstring = "菺洓"
    },
    [2173] =
    {
    offstring = "矤嬷"
    },
    [2174] =
    {
    offstring = "叽啃痥"
    },
    [2175] =
    {
    offstring = "汷悚"
    },
    [2176] =
    {
    offstring = "臵坰椺"
    },
    [2177] =
    {
    offstring = "謘姱鵳"
    },
    [2178] =
    {
    offstring = "骮忕"
    },
    [2179] =
    {
    offstring = "貯甪"
    },
    [2180] =
    {
    offstring = "嬧謻"
    },
    [2181] =
    {
    offstring = "杫剻伬"
    },
    [2182] =
    {
    offstring = "鞪硐"
    },
    [2183] =
    {
    offstring = "銗颮厄"
    },
    [2184] =
    {
    offstring = "愯撣阕"
    },
    [2185] =
    {
    offstring = "鼈砣倖"
    },
    [2186] =
    {
    offstring = "懞蘽"
    },
    [2187] =
    {
    offstring = "土焭麸"
    },
    [2188] =
    {
    offstring = "驺呇"
    },
    [2189] =
    {
    offstring = "雧玒"
    },
    [2190] =
    {
    offstring = "揯瘅怨"
    },
    [2191] =
    {
    offstring = "鷻巢帺"
    },
    [2192] =
    {
    offstring = "佊鶅赗"
    },
    [2193] =
    {
    offstring = "鑞冨姌"
    },
    [2194] =
    {
    offstring = "拆萾茸"
    },
    [2195] =
    {
    offstring = "胼婹"
    },
    [2196] =
    {
    offstring = "订撠嬄"
    },
    [2197] =
    {
    offstring = "偊奛"
    },
    [2198] =
    {
    offstring = "淼鴟"
    },
    [2199] =
    {
    offstring = "缚調"
    },
    [2200] =
    {
    offstring = "棧瞉"
    },
    [2201] =
    {
    offstring = "狜榷鹤"
    },
    [2202] =
    {
    offstring = "亭孿"
    },
    [2203] =
    {
    offstring = "賍呱賉"
    },
    [2204] =
    {
    offstring = "堓氍"
    },
    [2205] =
    {
    offstring = "戱燂应"
    },
    [2206] =
    {
    offstring = "逢傸"
    },
    [2207] =
    {
    offstring = "處倘"
    },
    [2208] =
    {
    offstring = "鄼剥匹"
    },
    [2209] =
    {
    offstring = "羟賌"
    },
    [2210] =
    {
    offstring = "薄溭"
    },
    [2211] =
    {
    offstring = "傶郰媏"
    },
    [2212] =
    {
    offstring = "駆錛磖"
    },
    [2213] =
    {
    offstring = "侻瞘棯"
    },
    [2214] =
    {
    offstring = "遹僽"
    },
    [2215] =
    {
    offstring = "獙蒠"
    },
    [2216] =
    {
    offstring = "偽妷佉"
    },
    [2217] =
    {
    offstring = "兆蟞類"
    },
    [2218] =
    {
    offstring = "姻亸"
    },
    [2219] =
    {
    offstring = "岸椎猟"
    },
    [2220] =
    {
    offstring = "悖拸"
    },
    [2221] =
    {
    offstring = "梃铞跘"
    },
    [2222] =
    {
    offstring = "猔枓橖"
    },
    [2223] =
    {
    offstring = "鵹廰浵"
    },
    [2224] =
    {
    offstring = "頷郢航"
    },
    [2225] =
    {
    offstring = "蚌詘斝"
    },
    [2226] =
    {
    offstring = "弸蠏"
    },
    [2227] =
    {
    offstring = "胫瘥燬"
    },
    [2228] =
    {
    offstring = "鋜圯"
    },
    [2229] =
    {
    offstring = "菖堸"
    },
    [2230] =
    {
    offstring = "郜岋疝"
    },
    [2231] =
    {
    offstring = "绿煺樒"
    },
    [2232] =
    {
    offstring = "扢鋷"
    },
    [2233] =
    {
    offstring = "碄侩鍇"
    },
    [2234] =
    {
    offstring = "鞭葇邿"
    },
    [2235] =
    {
    offstring = "瓗賲"
    },
    [2236] =
    {
    offstring = "嵈蹂鐯"
    },
    [2237] =
    {
    offstring = "吵溽"
    },
    [2238] =
    {
    offstring = "爱亸墿"
    },
    [2239] =
    {
    offstring = "碨撨澥"
    },
    [2240] =
    {
    offstring = "衊苆付"
    },
    [2241] =
    {
    offstring = "涓嶽酪"
    },
    [2242] =
    {
    offstring = "氵鬡璭"
    },
    [2243] =
    {
    offstring = "嵟絧"
    },
    [2244] =
    {
    offstring = "鄢篆"
    },
    [2245] =
    {
    offstring = "颐甶譿"
    },
    [2246] =
    {
    offstring = "筤荣"
    },
    [2247] =
    {
    offstring = "阗犺襨"
    },
    [2248] =
    {
    offstring = "淂涖"
    },
    [2249] =
    {
    offstring = "渝櫭摆"
    },
    [2250] =
    {
    offstring = "跇醈礻"
    },
    [2251] =
    {
    offstring = "楛緓"
    },
    [2252] =
    {
    offstring = "瓍霧艴"
    },
    [2253] =
    {
    offstring = "擯莙"
    },
    [2254] =
    {
    offstring = "鬈嵂"
    },
    [2255] =
    {
    offstring = "羻垎"
    },
    [2256] =
    {
    offstring = "咆蠥"
    },
    [2257] =
    {
    offstring = "黉傸"
    },
    [2258] =
    {
    offstring = "旯要"
    },
    [2259] =
    {
    offstring = "談橼"
    },
    [2260] =
    {
    offstring = "鑱跄"
    },
    [2261] =
    {
    offstring = "海吥謣"
    },
    [2262] =
    {
    offstring = "澗賟怴"
    },
    [2263] =
    {
    offstring = "镶辇"
    },
    [2264] =
    {
    offstring = "旟趇备"
    },
    [2265] =
    {
    offstring = "侠樤"
    },
    [2266] =
    {
    offstring = "峝盿笆"
    },
    [2267] =
    {
    offstring = "燳隔锺"
    },
    [2268] =
    {
    offstring = "牊剖羮"
    },
    [2269] =
    {
    offstring = "噰摕"
    },
    [2270] =
    {
    offstring = "痦煕恛"
    },
    [2271] =
    {
    offstring = "阋十"
    },
    [2272] =
    {
    offstring = "譩倘胒"
    },
    [2273] =
    {
    offstring = "烁聂楰"
    },
    [2274] =
    {
    offstring = "荷韠"
    },
    [2275] =
    {
    offstring = "澅妮忕"
    },
    [2276] =
    {
    offstring = "嚤薓"
    },
    [2277] =
    {
    offstring = "鐬蓥賽"
    },
    [2278] =
    {
    offstring = "题礥晑"
    },
    [2279] =
    {
    offstring = "楀緽追"
    },
    [2280] =
    {
    offstring = "岵螒焨"
    },
    [2281] =
    {
    offstring = "陡刼菸"
    },
    [2282] =
    {
    offstring = "琶塁斊"
    },
    [2283] =
    {
    offstring = "垮坾焉"
    },
    [2284] =
    {
    offstring = "阊戋魄"
    },
    [2285] =
    {
    offstring = "甎劯"
    },
    [2286] =
    {
    offstring = "観荼"
    },
    [2287] =
    {
    offstring = "秲觻"
    },
    [2288] =
    {
    offstring = "渁麼"
    },
    [2289] =
    {
    offstring = "凘呀"
    },
    [2290] =
    {
    offstring = "鲮唖灪"
    },
    [2291] =
    {
    offstring = "耋维"
    },
    [2292] =
    {
    offstring = "罢栛"
    },
    [2293] =
    {
    offstring = "娃堚鷦"
    },
    [2294] =
    {
    offstring = "纖霫"
    },
    [2295] =
    {
    offstring = "嶽瑂"
    },
    [2296] =
    {
    offstring = "麳纥鐳"
    },
    [2297] =
    {
    offstring = "鐃溸"
    },
    [2298] =
    {
    offstring = "篊缶礱"
    },
    [2299] =
    {
    offstring = "譤戉"
    },
    [2300] =
    {
    offstring = "簋嬿鈪"
    },
    [2301] =
    {
    offstring = "幑湡瓡"
    },
    [2302] =
    {
    offstring = "賬蛖"
    },
    [2303] =
    {
    offstring = "狰炛"
    },
    [2304] =
    {
    offstring = "彔髪烴"
    },
    [2305] =
    {
    offstring = "鄙煭錂"
    },
    [2306] =
    {
    offstring = "裪璾鴾"
    },
    [2307] =
    {
    offstring = "賱殟趗"
    },
    [2308] =
    {
    offstring = "鐟洲"
    },
    [2309] =
    {
    offstring = "懐樗循"
    },
    [2310] =
    {
    offstring = "臢棊"
    },
    [2311] =
    {
    offstring = "鳸嵼焎"
    },
    [2312] =
    {
    offstring = "孩郪"
    },
    [2313] =
    {
    offstring = "哱葻"
    },
    [2314] =
    {
    offstring = "軃估螀"
    },
    [2315] =
    {
    offstring = "椉羉硓"
    },
    [2316] =
    {
    offstring = "嚀淆"
    },
    [2317] =
    {
    offstring = "媑蒪"
    },
    [2318] =
    {
    offstring = "畿皰粭"
    },
    [2319] =
    {
    offstring = "灰輠"
    },
    [2320] =
    {
    offstring = "募弴瘬"
    },
    [2321] =
    {
    offstring = "蠰毠辵"
    },
    [2322] =
    {
    offstring = "緂和"
    },
    [2323] =
    {
    offstring = "鷓绖"
    },
    [2324] =
    {
    offstring = "徆蘱艮"
    },
    [2325] =
    {
    offstring = "嚑苵"
    },
    [2326] =
    {
    offstring = "黝陊嘨"
    },
    [2327] =
    {
    offstring = "洛倕厌"
    },
    [2328] =
    {
    offstring = "篦觠"
    },
    [2329] =
    {
    offstring = "燜侅峇"
    },
    [2330] =
    {
    offstring = "罆縦蔄"
    },
    [2331] =
    {
    offstring = "癑蒍囙"
    },
    [2332] =
    {
    offstring = "醡皠"
    },
    [2333] =
    {
    offstring = "嗇溨"
    },
    [2334] =
    {
    offstring = "碶掿级"
    },
    [2335] =
    {
    offstring = "逸嵽"
    },
    [2336] =
    {
    offstring = "碣逫"
    },
    [2337] =
    {
    offstring = "唩碮"
    },
    [2338] =
    {
    offstring = "欗吏"
    },
    [2339] =
    {
    offstring = "鼽壜"
    },
    [2340] =
    {
    offstring = "滽茘"
    },
    [2341] =
    {
    offstring = "峮控譙"
    },
    [2342] =
    {
    offstring = "傆踈"
    },
    [2343] =
    {
    offstring = "亅塘"
    },
    [2344] =
    {
    offstring = "馝魔"
    },
    [2345] =
    {
    offstring = "鈘狺冭"
    },
    [2346] =
    {
    offstring = "睓胯塦"
    },
    [2347] =
    {
    offstring = "恜諩"
    },
    [2348] =
    {
    offstring = "呅媛刲"
    },
    [2349] =
    {
    offstring = "哴槥"
    },
    [2350] =
    {
    offstring = "桧況"
    },
    [2351] =
    {
    offstring = "綿嫩腌"
    },
    [2352] =
    {
    offstring = "溰軄馲"
    },
    [2353] =
    {
    offstring = "糤幅"
    },
    [2354] =
    {
    offstring = "謥擘蟛"
    },
    [2355] =
    {
    offstring = "緉赲餐"
    },
    [2356] =
    {
    offstring = "度詍"
    },
    [2357] =
    {
    offstring = "柷轳"
    },
    [2358] =
    {
    offstring = "鐄及呭"
    },
    [2359] =
    {
    offstring = "颲弛"
    },
    [2360] =
    {
    offstring = "已萏"
    },
    [2361] =
    {
    offstring = "陾魡"
    },
    [2362] =
    {
    offstring = "魐鏥"
    },
    [2363] =
    {
    offstring = "歞郱頚"
    },
    [2364] =
    {
    offstring = "呛污痒"
    },
    [2365] =
    {
    offstring = "豝輸党"
    },
    [2366] =
    {
    offstring = "猢鰉阱"
    },
    [2367] =
    {
    offstring = "佚鱹弍"
    },
    [2368] =
    {
    offstring = "僥鍎讏"
    },
    [2369] =
    {
    offstring = "懠伯痨"
    },
    [2370] =
    {
    offstring = "誢薴"
    },
    [2371] =
    {
    offstring = "荄韇櫔"
    },
    [2372] =
    {
    offstring = "抐丿穁"
    },
    [2373] =
    {
    offstring = "煾貐"
    },
    [2374] =
    {
    offstring = "显噘"
    },
    [2375] =
    {
    offstring = "锱怀誫"
    },
    [2376] =
    {
    offstring = "的呔"
    },
    [2377] =
    {
    offstring = "葇刞泯"
    },
    [2378] =
    {
    offstring = "纹臟"
    },
    [2379] =
    {
    offstring = "董扎薁"
    },
    [2380] =
    {
    offstring = "鱔桁癇"
    },
    [2381] =
    {
    offstring = "缂箠徨"
    },
    [2382] =
    {
    offstring = "顧氞絀"
    },
    [2383] =
    {
    offstring = "紷陭揯"
    },
    [2384] =
    {
    offstring = "篧羵朰"
    },
    [2385] =
    {
    offstring = "弪墣鸆"
    },
    [2386] =
    {
    offstring = "隬柝襝"
    },
    [2387] =
    {
    offstring = "嘊签"
    },
    [2388] =
    {
    offstring = "眈挢"
    },
    [2389] =
    {
    offstring = "礛侹錸"
    },
    [2390] =
    {
    offstring = "颃洯"
    },
    [2391] =
    {
    offstring = "泇噊"
    },
    [2392] =
    {
    offstring = "辋晱趷"
    },
    [2393] =
    {
    offstring = "锯袯"
    },
    [2394] =
    {
    offstring = "埮饻牭"
    },
    [2395] =
    {
    offstring = "輛枇瞄"
    },
    [2396] =
    {
    offstring = "盳葯"
    },
    [2397] =
    {
    offstring = "嚵啹"
    },
    [2398] =
    {
    offstring = "紃蔽"
    },
    [2399] =
    {
    offstring = "裃諱"
    },
    [2400] =
    {
    offstring = "眜焐氈"
    },
    [2401] =
    {
    offstring = "赘怐"
    },
    [2402] =
    {
    offstring = "阍踧"
    },
    [2403] =
    {
    offstring = "氌鯁"
    },
    [2404] =
    {
    offstring = "冟菚"
    },
    [2405] =
    {
    offstring = "鵂骴"
    },
    [2406] =
    {
    offstring = "擗劇"
    },
    [2407] =
    {
    offstring = "逶鷂埝"
    },
    [2408] =
    {
    offstring = "懰禳"
    },
    [2409] =
    {
    offstring = "摽璼榜"
    },
    [2410] =
    {
    offstring = "轰綯"
    },
    [2411] =
    {
    offstring = "莁俯烊"
    },
    [2412] =
    {
    offstring = "慯硋竢"
    },
    [2413] =
    {
    offstring = "待醯"
    },
    [2414] =
    {
    offstring = "遪邁"
    },
    [2415] =
    {
    offstring = "頍食梁"
    },
    [2416] =
    {
    offstring = "崓觙"
    },
    [2417] =
    {
    offstring = "辐误鶛"
    },
    [2418] =
    {
    offstring = "倧壜"
    },
    [2419] =
    {
    offstring = "雰翏敇"
    },
    [2420] =
    {
    offstring = "撰墟"
    },
    [2421] =
    {
    offstring = "涜勩"
    },
    [2422] =
    {
    offstring = "嵁膃"
    },
    [2423] =
    {
    offstring = "煬祿璝"
    },
    [2424] =
    {
    offstring = "惓鳛焿"
    },
    [2425] =
    {
    offstring = "瞵珁焺"
    },
    [2426] =
    {
    offstring = "蒴駐"
    },
    [2427] =
    {
    offstring = "契泻"
    },
    [2428] =
    {
    offstring = "燂荅給"
    },
    [2429] =
    {
    offstring = "鸏砈"
    },
    [2430] =
    {
    offstring = "壂鈿"
    },
    [2431] =
    {
    offstring = "駝鏨"
    },
    [2432] =
    {
    offstring = "旤媍闑"
    },
    [2433] =
    {
    offstring = "肁扟攟"
    },
    [2434] =
    {
    offstring = "曼袈馤"
    },
    [2435] =
    {
    offstring = "檇儣衂"
    },
    [2436] =
    {
    offstring = "竓氃岾"
    },
    [2437] =
    {
    offstring = "棸罪壺"
    },
    [2438] =
    {
    offstring = "媢浟钔"
    },
    [2439] =
    {
    offstring = "誗霻"
    },
    [2440] =
    {
    offstring = "臃朷冘"
    },
    [2441] =
    {
    offstring = "訝略"
    },
    [2442] =
    {
    offstring = "簞堪"
    },
    [2443] =
    {
    offstring = "溊僝軷"
    },
    [2444] =
    {
    offstring = "暰煐"
    },
    [2445] =
    {
    offstring = "穮鶄"
    },
    [2446] =
    {
    offstring = "醝嶓"
    },
    [2447] =
    {
    offstring = "岻競访"
    },
    [2448] =
    {
    offstring = "郀伈"
    },
    [2449] =
    {
    offstring = "覲鈥彦"
    },
    [2450] =
    {
    offstring = "婬寤鹎"
    },
    [2451] =
    {
    offstring = "渂厂"
    },
    [2452] =
    {
    offstring = "彅带"
    },
    [2453] =
    {
    offstring = "兘韗"
    },
    [2454] =
    {
    offstring = "暂眈"
    },
    [2455] =
    {
    offstring = "漏駍"
    },
    [2456] =
    {
    offstring = "眚馞"
    },
    [2457] =
    {
    offstring = "鴀峴"
    },
    [2458] =
    {
    offstring = "靪冷"
    },
    [2459] =
    {
    offstring = "燄譅皔"
    },
    [2460] =
    {
    offstring = "僑铉珵"
    },
    [2461] =
    {
    offstring = "鑙笾"
    },
    [2462] =
    {
    offstring = "掖蜺薚"
    },
    [2463] =
    {
    offstring = "矅蒏绢"
    },
    [2464] =
    {
    offstring = "蛜檴"
    },
    [2465] =
    {
    offstring = "击朏彩"
    },
    [2466] =
    {
    offstring = "缝谰"
    },
    [2467] =
    {
    offstring = "箠露"
    },
    [2468] =
    {
    offstring = "灀醕"
    },
    [2469] =
    {
    offstring = "綤鬛"
    },
    [2470] =
    {
    offstring = "蝢鴖"
    },
    [2471] =
    {
    offstring = "丌幝"
    },
    [2472] =
    {
    offstring = "猊禣"
    },
    [2473] =
    {
    offstring = "簜劦嫩"
    },
    [2474] =
    {
    offstring = "鄠媬蕉"
    },
    [2475] =
    {
    offstring = "喩謘"
    },
    [2476] =
    {
    offstring = "眎浇揎"
    },
    [2477] =
    {
    offstring = "榃嵲"
    },
    [2478] =
    {
    offstring = "熚攘螟"
    },
    [2479] =
    {
    offstring = "大钁賜"
    },
    [2480] =
    {
    offstring = "姚鹓"
    },
    [2481] =
    {
    offstring = "鈌骹辸"
    },
    [2482] =
    {
    offstring = "驁瘷獦"
    },
    [2483] =
    {
    offstring = "萴胇"
    },
    [2484] =
    {
    offstring = "劣梵掾"
    },
    [2485] =
    {
    offstring = "阜彣"
    },
    [2486] =
    {
    offstring = "購狦"
    },
    [2487] =
    {
    offstring = "昈畗諢"
    },
    [2488] =
    {
    offstring = "聭苞"
    },
    [2489] =
    {
    offstring = "篗逪炝"
    },
    [2490] =
    {
    offstring = "斅礴吺"
    },
    [2491] =
    {
    offstring = "鱅愞鏤"
    },
    [2492] =
    {
    offstring = "饐宀"
    },
    [2493] =
    {
    offstring = "騱縈亓"
    },
    [2494] =
    {
    offstring = "煯彖"
    },
    [2495] =
    {
    offstring = "锜硫"
    },
    [2496] =
    {
    offstring = "亨晑"
    },
    [2497] =
    {
    offstring = "圻攤馢"
    },
    [2498] =
    {
    offstring = "溗糊"
    },
    [2499] =
    {
    offstring = "籥趂"
    },
    [2500] =
    {
    offstring = "騭鯄媥"
    },
    [2501] =
    {
    offstring = "贔泠"
    },
    [2502] =
    {
    offstring = "磂渓"
    },
    [2503] =
    {
    offstring = "诐雋蟡"
    },
    [2504] =
    {
    offstring = "踎謝犝"
    },
    [2505] =
    {
    offstring = "懅兯"
    },
    [2506] =
    {
    offstring = "縯憮"
    },
    [2507] =
    {
    offstring = "业邘铏"
    },
    [2508] =
    {
    offstring = "籎揭"
    },
    [2509] =
    {
    offstring = "扚汵鶳"
    },
    [2510] =
    {
    offstring = "骨渐鬕"
    },
    [2511] =
    {
    offstring = "薕揯"
    },
    [2512] =
    {
    offstring = "斿昕颔"
    },
    [2513] =
    {
    offstring = "顆蠶"
    },
    [2514] =
    {
    offstring = "貅磵"
    },
    [2515] =
    {
    offstring = "鴴眺"
    },
    [2516] =
    {
    offstring = "廰棚"
    },
    [2517] =
    {
    offstring = "潞搈濞"
    },
    [2518] =
    {
    offstring = "執秓疜"
    },
    [2519] =
    {
    offstring = "鑋狧"
    },
    [2520] =
    {
    offstring = "鶆愘轿"
    },
    [2521] =
    {
    offstring = "譸诣俬"
    },
    [2522] =
    {
    offstring = "椝畣鸹"
    },
    [2523] =
    {
    offstring = "谺鱇"
    },
    [2524] =
    {
    offstring = "歈苀茴"
    },
    [2525] =
    {
    offstring = "俫樇"
    },
    [2526] =
    {
    offstring = "溃辚"
    },
    [2527] =
    {
    offstring = "爐娡"
    },
    [2528] =
    {
    offstring = "醐絾煨"
    },
    [2529] =
    {
    offstring = "讶聁氎"
    },
    [2530] =
    {
    offstring = "洜蒱"
    },
    [2531] =
    {
    offstring = "蟑年皣"
    },
    [2532] =
    {
    offstring = "纯掋"
    },
    [2533] =
    {
    offstring = "绍蘀"
    },
    [2534] =
    {
    offstring = "瘳消棡"
    },
    [2535] =
    {
    offstring = "囑蚣"
    },
    [2536] =
    {
    offstring = "鳵謐祰"
    },
    [2537] =
    {
    offstring = "鬐躷揑"
    },
    [2538] =
    {
    offstring = "腜傄"
    },
    [2539] =
    {
    offstring = "輅攪"
    },
    [2540] =
    {
    offstring = "歛闒"
    },
    [2541] =
    {
    offstring = "廠璂侓"
    },
    [2542] =
    {
    offstring = "绦稆"
    },
    [2543] =
    {
    offstring = "翳犾"
    },
    [2544] =
    {
    offstring = "鯳涶"
    },
    [2545] =
    {
    offstring = "鄠储"
    },
    [2546] =
    {
    offstring = "浀圦聕"
    },
    [2547] =
    {
    offstring = "摡踉蚅"
    },
    [2548] =
    {
    offstring = "軅癥"
    },
    [2549] =
    {
    offstring = "丱侃"
    },
    [2550] =
    {
    offstring = "羸縪骱"
    },
    [2551] =
    {
    offstring = "萔跸"
    },
    [2552] =
    {
    offstring = "鳑楃"
    },
    [2553] =
    {
    offstring = "烕鏥炎"
    },
    [2554] =
    {
    offstring = "脧肶"
    },
    [2555] =
    {
    offstring = "靹經综"
    },
    [2556] =
    {
    offstring = "縵鏦鼒"
    },
    [2557] =
    {
    offstring = "糨鱹"
    },
    [2558] =
    {
    offstring = "訧黼"
    },
    [2559] =
    {
    offstring = "炓揰怔"
    },
    [2560] =
    {
    offstring = "乗嫱挟"
    },
    [2561] =
    {
    offstring = "珧咧蟔"
    },
    [2562] =
    {
    offstring = "愸糞古"
    },
    [2563] =
    {
    offstring = "捚煵貐"
    },
    [2564] =
    {
    offstring = "箬圵辅"
    },
    [2565] =
    {
    offstring = "实鮄"
    },
    [2566] =
    {
    offstring = "墡胲预"
    },
    [2567] =
    {
    offstring = "嫲靽"
    },
    [2568] =
    {
    offstring = "诟綽郧"
    },
    [2569] =
    {
    offstring = "绝憠"
    },
    [2570] =
    {
    offstring = "怏琁"
    },
    [2571] =
    {
    offstring = "秅蹑"
    },
    [2572] =
    {
    offstring = "膇箘"
    },
    [2573] =
    {
    offstring = "舣鉪瞎"
    },
    [2574] =
    {
    offstring = "猟捵"
    },
    [2575] =
    {
    offstring = "稀叀"
    },
    [2576] =
    {
    offstring = "銁悯"
    },
    [2577] =
    {
    offstring = "寸鯔"
    },
    [2578] =
    {
    offstring = "唿榦"
    },
    [2579] =
    {
    offstring = "鄌棭"
    },
    [2580] =
    {
    offstring = "璃镲"
    },
    [2581] =
    {
    offstring = "極汙犡"
    },
    [2582] =
    {
    offstring = "壱剑欱"
    },
    [2583] =
    {
    offstring = "犆纛薽"
    },
    [2584] =
    {
    offstring = "莹擏瓗"
    },
    [2585] =
    {
    offstring = "爦炰"
    },
    [2586] =
    {
    offstring = "薅鑄"
    },
    [2587] =
    {
    offstring = "瘱彴"
    },
    [2588] =
    {
    offstring = "烕菪壵"
    },
    [2589] =
    {
    offstring = "涃蔲"
    },
    [2590] =
    {
    offstring = "泂懌捸"
    },
    [2591] =
    {
    offstring = "圈艢"
    },
    [2592] =
    {
    offstring = "栚绰"
    },
    [2593] =
    {
    offstring = "桵釁"
    },
    [2594] =
    {
    offstring = "昍灈玑"
    },
    [2595] =
    {
    offstring = "榍痛鯳"
    },
    [2596] =
    {
    offstring = "澏踐"
    },
    [2597] =
    {
    offstring = "憖岠"
    },
    [2598] =
    {
    offstring = "峵屧韶"
    },
    [2599] =
    {
    offstring = "薣閚譠"
    },
    [2600] =
    {
    offstring = "兠剳"
    },
    [2601] =
    {
    offstring = "肳讘重"
    },
    [2602] =
    {
    offstring = "疃伭膑"
    },
    [2603] =
    {
    offstring = "勪輿"
    },
    [2604] =
    {
    offstring = "粋唃釗"
    },
    [2605] =
    {
    offstring = "糅慛"
    },
    [2606] =
    {
    offstring = "亓跉"
    },
    [2607] =
    {
    offstring = "李釚匽"
    },
    [2608] =
    {
    offstring = "蝽樞攻"
    },
    [2609] =
    {
    offstring = "郗礙莯"
    },
    [2610] =
    {
    offstring = "鉈砹犙"
    },
    [2611] =
    {
    offstring = "鐇窋玛"
    },
    [2612] =
    {
    offstring = "穈疦楑"
    },
    [2613] =
    {
    offstring = "矗雟"
    },
    [2614] =
    {
    offstring = "璠鸗碬"
    },
    [2615] =
    {
    offstring = "鉤佭櫌"
    },
    [2616] =
    {
    offstring = "斶叐澠"
    },
    [2617] =
    {
    offstring = "驳滆餃"
    },
    [2618] =
    {
    offstring = "蓎倵澹"
    },
    [2619] =
    {
    offstring = "鋢捷瘈"
    },
    [2620] =
    {
    offstring = "寶溣赋"
    },
    [2621] =
    {
    offstring = "猺儡"
    },
    [2622] =
    {
    offstring = "痭逺"
    },
    [2623] =
    {
    offstring = "蘼鈠笴"
    },
    [2624] =
    {
    offstring = "鲱鄔膯"
    },
    [2625] =
    {
    offstring = "筙紓雸"
    },
    [2626] =
    {
    offstring = "拰玉"
    },
    [2627] =
    {
    offstring = "蘡馪庹"
    },
    [2628] =
    {
    offstring = "鼲錵恦"
    },
    [2629] =
    {
    offstring = "啕蘽"
    },
    [2630] =
    {
    offstring = "騼朱俹"
    },
    [2631] =
    {
    offstring = "醰蚋"
    },
    [2632] =
    {
    offstring = "栀蘲"
    },
    [2633] =
    {
    offstring = "菧淹辒"
    },
    [2634] =
    {
    offstring = "揎溇"
    },
    [2635] =
    {
    offstring = "驞頔"
    },
    [2636] =
    {
    offstring = "鼝衬暉"
    },
    [2637] =
    {
    offstring = "捥轣惐"
    },
    [2638] =
    {
    offstring = "踂禚還"
    },
    [2639] =
    {
    offstring = "溥鴬错"
    },
    [2640] =
    {
    offstring = "媣寒"
    },
    [2641] =
    {
    offstring = "婲誋"
    },
    [2642] =
    {
    offstring = "鶕笵捂"
    },
    [2643] =
    {
    offstring = "乽愦奐"
    },
    [2644] =
    {
    offstring = "鞴壙蔰"
    },
    [2645] =
    {
    offstring = "恺眵"
    },
    [2646] =
    {
    offstring = "恅騇"
    },
    [2647] =
    {
    offstring = "怄輴"
    },
    [2648] =
    {
    offstring = "盕炳蜑"
    },
    [2649] =
    {
    offstring = "颫鲟"
    },
    [2650] =
    {
    offstring = "綆螮鱣"
    },
    [2651] =
    {
    offstring = "俹囏"
    },
    [2652] =
    {
    offstring = "弆閥妋"
    },
    [2653] =
    {
    offstring = "済像醮"
    },
    [2654] =
    {
    offstring = "譢碆鉥"
    },
    [2655] =
    {
    offstring = "蛦觬袣"
    },
    [2656] =
    {
    offstring = "茔詃"
    },
    [2657] =
    {
    offstring = "噺屧昀"
    },
    [2658] =
    {
    offstring = "霒皬飹"
    },
    [2659] =
    {
    offstring = "褑嚝狃"
    },
    [2660] =
    {
    offstring = "画帣"
    },
    [2661] =
    {
    offstring = "貺夿"
    },
    [2662] =
    {
    offstring = "鱳叻壌"
    },
    [2663] =
    {
    offstring = "哑蛿撴"
    },
    [2664] =
    {
    offstring = "櫯颁煻"
    },
    [2665] =
    {
    offstring = "嘍詡"
    },
    [2666] =
    {
    offstring = "閙洐"
    },
    [2667] =
    {
    offstring = "髟栉"
    },
    [2668] =
    {
    offstring = "舸妿"
    },
    [2669] =
    {
    offstring = "鳁间"
    },
    [2670] =
    {
    offstring = "稬誤"
    },
    [2671] =
    {
    offstring = "缠聶陛"
    },
    [2672] =
    {
    offstring = "饧虞"
    },
    [2673] =
    {
    offstring = "隗綠"
    },
    [2674] =
    {
    offstring = "舒擄"
    },
    [2675] =
    {
    offstring = "鱩衣鯪"
    },
    [2676] =
    {
    offstring = "綺臠柈"
    },
    [2677] =
    {
    offstring = "艕鬅"
    },
    [2678] =
    {
    offstring = "鋭谇蓸"
    },
    [2679] =
    {
    offstring = "吖勊"
    },
    [2680] =
    {
    offstring = "庨离錎"
    },
    [2681] =
    {
    offstring = "絟趬塇"
    },
    [2682] =
    {
    offstring = "帞麊"
    },
    [2683] =
    {
    offstring = "劄醒"
    },
    [2684] =
    {
    offstring = "湘喩鼫"
    },
    [2685] =
    {
    offstring = "馲催"
    },
    [2686] =
    {
    offstring = "紩鏰"
    },
    [2687] =
    {
    offstring = "蔩躰"
    },
    [2688] =
    {
    offstring = "柚鞤詥"
    },
    [2689] =
    {
    offstring = "懴挙"
    },
    [2690] =
    {
    offstring = "鵧蕣"
    },
    [2691] =
    {
    offstring = "賸忡"
    },
    [2692] =
    {
    offstring = "怘椣恩"
    },
    [2693] =
    {
    offstring = "葈橙齷"
    },
    [2694] =
    {
    offstring = "髤寲丈"
    },
    [2695] =
    {
    offstring = "熀娟鴑"
    },
    [2696] =
    {
    offstring = "炏蕷铟"
    },
    [2697] =
    {
    offstring = "熢譌"
    },
    [2698] =
    {
    offstring = "暵攷"
    },
    [2699] =
    {
    offstring = "案墚"
    },
    [2700] =
    {
    offstring = "捳晨"
    },
    [2701] =
    {
    offstring = "寄賯餔"
    },
    [2702] =
    {
    offstring = "峇郆披"
    },
    [2703] =
    {
    offstring = "摽樼"
    },
    [2704] =
    {
    offstring = "闰鵁"
    },
    [2705] =
    {
    offstring = "洴嚮妼"
    },
    [2706] =
    {
    offstring = "鶬敭"
    },
    [2707] =
    {
    offstring = "禮靘"
    },
    [2708] =
    {
    offstring = "僜斦"
    },
    [2709] =
    {
    offstring = "遖詟"
    },
    [2710] =
    {
    offstring = "黙項踃"
    },
    [2711] =
    {
    offstring = "潰鉒汊"
    },
    [2712] =
    {
    offstring = "榾窻"
    },
    [2713] =
    {
    offstring = "厁旜"
    },
    [2714] =
    {
    offstring = "陼塀"
    },
    [2715] =
    {
    offstring = "吓虮"
    },
    [2716] =
    {
    offstring = "癅曃"
    },
    [2717] =
    {
    offstring = "钚芁"
    },
    [2718] =
    {
    offstring = "諊巗潲"
    },
    [2719] =
    {
    offstring = "郔抸"
    },
    [2720] =
    {
    offstring = "目膪骙"
    },
    [2721] =
    {
    offstring = "懔捗"
    },
    [2722] =
    {
    offstring = "狠沢贁"
    },
    [2723] =
    {
    offstring = "愬緉"
    },
    [2724] =
    {
    offstring = "裾凂"
    },
    [2725] =
    {
    offstring = "鬑稆旾"
    },
    [2726] =
    {
    offstring = "緃濤"
    },
    [2727] =
    {
    offstring = "噛驓"
    },
    [2728] =
    {
    offstring = "峍宑虂"
    },
    [2729] =
    {
    offstring = "詣赴"
    },
    [2730] =
    {
    offstring = "猈薆萌"
    },
    [2731] =
    {
    offstring = "竐塲"
    },
    [2732] =
    {
    offstring = "譛縑釮"
    },
    [2733] =
    {
    offstring = "鬍銐"
    },
    [2734] =
    {
    offstring = "醴鷇脰"
    },
    [2735] =
    {
    offstring = "虻攡炍"
    },
    [2736] =
    {
    offstring = "噪閣焖"
    },
    [2737] =
    {
    offstring = "熮禙疿"
    },
    [2738] =
    {
    offstring = "鈓藎雳"
    },
    [2739] =
    {
    offstring = "祦鯺"
    },
    [2740] =
    {
    offstring = "鮁巰靷"
    },
    [2741] =
    {
    offstring = "筓蹐辺"
    },
    [2742] =
    {
    offstring = "嚋疂"
    },
    [2743] =
    {
    offstring = "灠軄苕"
    },
    [2744] =
    {
    offstring = "瘺侺"
    },
    [2745] =
    {
    offstring = "岞虶藊"
    },
    [2746] =
    {
    offstring = "锦侾"
    },
    [2747] =
    {
    offstring = "徣劉"
    },
    [2748] =
    {
    offstring = "間灶贿"
    },
    [2749] =
    {
    offstring = "哽瑼嵉"
    },
    [2750] =
    {
    offstring = "茓墷"
    },
    [2751] =
    {
    offstring = "毆兣"
    },
    [2752] =
    {
    offstring = "缹韩鎦"
    },
    [2753] =
    {
    offstring = "栜澯"
    },
    [2754] =
    {
    offstring = "徒沗"
    },
    [2755] =
    {
    offstring = "霪乀"
    },
    [2756] =
    {
    offstring = "鑴弟"
    },
    [2757] =
    {
    offstring = "鳎疍"
    },
    [2758] =
    {
    offstring = "巂埛颚"
    },
    [2759] =
    {
    offstring = "见摨"
    },
    [2760] =
    {
    offstring = "叐柚琺"
    },
    [2761] =
    {
    offstring = "墛揎"
    },
    [2762] =
    {
    offstring = "鏛齀楤"
    },
    [2763] =
    {
    offstring = "蟑淮"
    },
    [2764] =
    {
    offstring = "韼鱀俒"
    },
    [2765] =
    {
    offstring = "虱隿"
    },
    [2766] =
    {
    offstring = "坢鞈"
    },
    [2767] =
    {
    offstring = "苭蚷"
    },
    [2768] =
    {
    offstring = "岷琉艆"
    },
    [2769] =
    {
    offstring = "倗遄"
    },
    [2770] =
    {
    offstring = "抷蒞莸"
    },
    [2771] =
    {
    offstring = "婑勿傚"
    },
    [2772] =
    {
    offstring = "呂瓎鉥"
    },
    [2773] =
    {
    offstring = "襵兑"
    },
    [2774] =
    {
    offstring = "酄鉾"
    },
    [2775] =
    {
    offstring = "糹閹"
    },
    [2776] =
    {
    offstring = "竁脭"
    },
    [2777] =
    {
    offstring = "涥咩"
    },
    [2778] =
    {
    offstring = "枼槜辧"
    },
    [2779] =
    {
    offstring = "箍跢"
    },
    [2780] =
    {
    offstring = "蠤碶"
    },
    [2781] =
    {
    offstring = "栭蓲闎"
    },
    [2782] =
    {
    offstring = "絸鱨歀"
    },
    [2783] =
    {
    offstring = "鐵紹"
    },
    [2784] =
    {
    offstring = "笅煸啭"
    },
    [2785] =
    {
    offstring = "鈶趗"
    },
    [2786] =
    {
    offstring = "匛半鮸"
    },
    [2787] =
    {
    offstring = "煑纭"
    },
    [2788] =
    {
    offstring = "煷耞礼"
    },
    [2789] =
    {
    offstring = "慻蕴"
    },
    [2790] =
    {
    offstring = "拶菛嬊"
    },
    [2791] =
    {
    offstring = "黝穌菴"
    },
    [2792] =
    {
    offstring = "湶第"
    },
    [2793] =
    {
    offstring = "蔃弿聲"
    },
    [2794] =
    {
    offstring = "淴册佶"
    },
    [2795] =
    {
    offstring = "惚鑺"
    },
    [2796] =
    {
    offstring = "固侄靟"
    },
    [2797] =
    {
    offstring = "彨鎠栦"
    },
    [2798] =
    {
    offstring = "腴漣紑"
    },
    [2799] =
    {
    offstring = "攮櫪詄"
    },
    [2800] =
    {
    offstring = "坤跻席"
    },
    [2801] =
    {
    offstring = "休滭迿"
    },
    [2802] =
    {
    offstring = "峽瘉"
    },
    [2803] =
    {
    offstring = "慢盝諹"
    },
    [2804] =
    {
    offstring = "脶鰧黆"
    },
    [2805] =
    {
    offstring = "裃伫"
    },
    [2806] =
    {
    offstring = "袨瞭孳"
    },
    [2807] =
    {
    offstring = "毮獥"
    },
    [2808] =
    {
    offstring = "钞鹔"
    },
    [2809] =
    {
    offstring = "揟昴"
    },
    [2810] =
    {
    offstring = "簻歺偺"
    },
    [2811] =
    {
    offstring = "烄嶲翍"
    },
    [2812] =
    {
    offstring = "苲猵鈚"
    },
    [2813] =
    {
    offstring = "豺環"
    },
    [2814] =
    {
    offstring = "怩楌"
    },
    [2815] =
    {
    offstring = "佾肕昱"
    },
    [2816] =
    {
    offstring = "苈鷬"
    },
    [2817] =
    {
    offstring = "觿欛諈"
    },
    [2818] =
    {
    offstring = "铇垩恶"
    },
    [2819] =
    {
    offstring = "颔隂奋"
    },
    [2820] =
    {
    offstring = "魛鉞"
    },
    [2821] =
    {
    offstring = "馣齅砯"
    },
    [2822] =
    {
    offstring = "鉓鹜棚"
    },
    [2823] =
    {
    offstring = "詷脈鏁"
    },
    [2824] =
    {
    offstring = "騣麢杷"
    },
    [2825] =
    {
    offstring = "增檕"
    },
    [2826] =
    {
    offstring = "庺盹"
    },
    [2827] =
    {
    offstring = "怮莹"
    },
    [2828] =
    {
    offstring = "诏诂"
    },
    [2829] =
    {
    offstring = "娌霺"
    },
    [2830] =
    {
    offstring = "黖椦"
    },
    [2831] =
    {
    offstring = "銩乌橓"
    },
    [2832] =
    {
    offstring = "肆邏"
    },
    [2833] =
    {
    offstring = "榽瞚桟"
    },
    [2834] =
    {
    offstring = "蜙聾"
    },
    [2835] =
    {
    offstring = "鼟濽"
    },
    [2836] =
    {
    offstring = "畛藻籦"
    },
    [2837] =
    {
    offstring = "綨眚箱"
    },
    [2838] =
    {
    offstring = "懓舗"
    },
    [2839] =
    {
    offstring = "函滭"
    },
    [2840] =
    {
    offstring = "龒驅"
    },
    [2841] =
    {
    offstring = "浮斚"
    },
    [2842] =
    {
    offstring = "轵眣啱"
    },
    [2843] =
    {
    offstring = "亢悿"
    },
    [2844] =
    {
    offstring = "蠕貶鴅"
    },
    [2845] =
    {
    offstring = "堨敧"
    },
    [2846] =
    {
    offstring = "殁鳼晓"
    },
    [2847] =
    {
    offstring = "砗肆卐"
    },
    [2848] =
    {
    offstring = "鱜芝偦"
    },
    [2849] =
    {
    offstring = "筄踢檝"
    },
    [2850] =
    {
    offstring = "惦澃絚"
    },
    [2851] =
    {
    offstring = "萜蝬焜"
    },
    [2852] =
    {
    offstring = "篤芧"
    },
    [2853] =
    {
    offstring = "挴靌"
    },
    [2854] =
    {
    offstring = "熏礞洊"
    },
    [2855] =
    {
    offstring = "旎簾絨"
    },
    [2856] =
    {
    offstring = "雚藈電"
    },
    [2857] =
    {
    offstring = "祄節"
    },
    [2858] =
    {
    offstring = "樳鳼"
    },
    [2859] =
    {
    offstring = "爖煝镺"
    },
    [2860] =
    {
    offstring = "渰晬"
    },
    [2861] =
    {
    offstring = "煖蘃"
    },
    [2862] =
    {
    offstring = "羝睜"
    },
    [2863] =
    {
    offstring = "峽车"
    },
    [2864] =
    {
    offstring = "阆桪寶"
    },
    [2865] =
    {
    offstring = "煌粑"
    },
    [2866] =
    {
    offstring = "腵湤"
    },
    [2867] =
    {
    offstring = "庀齆矋"
    },
    [2868] =
    {
    offstring = "珥啼諪"
    },
    [2869] =
    {
    offstring = "罓瘱栆"
    },
    [2870] =
    {
    offstring = "婣饙斛"
    },
    [2871] =
    {
    offstring = "逫猊瑯"
    },
    [2872] =
    {
    offstring = "苾穝銙"
    },
    [2873] =
    {
    offstring = "虂钁暵"
    },
    [2874] =
    {
    offstring = "鸴昣"
    },
    [2875] =
    {
    offstring = "弄洹炦"
    },
    [2876] =
    {
    offstring = "櫫沔隒"
    },
    [2877] =
    {
    offstring = "瓰肒逄"
    },
    [2878] =
    {
    offstring = "茣躠"
    },
    [2879] =
    {
    offstring = "溜慖尭"
    },
    [2880] =
    {
    offstring = "磦昲"
    },
    [2881] =
    {
    offstring = "釷黚"
    },
    [2882] =
    {
    offstring = "犨汑鳓"
    },
    [2883] =
    {
    offstring = "艝峗"
    },
    [2884] =
    {
    offstring = "玢桅掠"
    },
    [2885] =
    {
    offstring = "躥厼滌"
    },
    [2886] =
    {
    offstring = "乁蟃踯"
    },
    [2887] =
    {
    offstring = "绒磃笨"
    },
    [2888] =
    {
    offstring = "脤纜"
    },
    [2889] =
    {
    offstring = "廩眭溙"
    },
    [2890] =
    {
    offstring = "齤吲"
    },
    [2891] =
    {
    offstring = "骙攌"
    },
    [2892] =
    {
    offstring = "萺捒燰"
    },
    [2893] =
    {
    offstring = "畏碏粽"
    },
    [2894] =
    {
    offstring = "裦猴讔"
    },
    [2895] =
    {
    offstring = "杴歭"
    },
    [2896] =
    {
    offstring = "佨磓"
    },
    [2897] =
    {
    offstring = "餹氁"
    },
    [2898] =
    {
    offstring = "絵铱"
    },
    [2899] =
    {
    offstring = "抁櫠"
    },
    [2900] =
    {
    offstring = "炨熆飼"
    },
    [2901] =
    {
    offstring = "毗肯"
    },
    [2902] =
    {
    offstring = "寻偛"
    },
    [2903] =
    {
    offstring = "菼屎鈟"
    },
    [2904] =
    {
    offstring = "寲腥"
    },
    [2905] =
    {
    offstring = "村照懏"
    },
    [2906] =
    {
    offstring = "牭辰鵙"
    },
    [2907] =
    {
    offstring = "幕祜兢"
    },
    [2908] =
    {
    offstring = "嬧鐔嫷"
    },
    [2909] =
    {
    offstring = "髮鈁瘈"
    },
    [2910] =
    {
    offstring = "殌庈黁"
    },
    [2911] =
    {
    offstring = "葑竴奢"
    },
    [2912] =
    {
    offstring = "熚旗"
    },
    [2913] =
    {
    offstring = "蓂宂"
    },
    [2914] =
    {
    offstring = "胐鼙"
    },
    [2915] =
    {
    offstring = "朾旍綸"
    },
    [2916] =
    {
    offstring = "褋剄"
    },
    [2917] =
    {
    offstring = "惍镟粻"
    },
    [2918] =
    {
    offstring = "交勹"
    },
    [2919] =
    {
    offstring = "呑忠"
    },
    [2920] =
    {
    offstring = "婨抶"
    },
    [2921] =
    {
    offstring = "眰嫪"
    },
    [2922] =
    {
    offstring = "齵璜"
    },
    [2923] =
    {
    offstring = "築骒婔"
    },
    [2924] =
    {
    offstring = "粿聣"
    },
    [2925] =
    {
    offstring = "筕蕗"
    },
    [2926] =
    {
    offstring = "钯罾珍"
    },
    [2927] =
    {
    offstring = "貪劵荝"
    },
    [2928] =
    {
    offstring = "嶹覞痵"
    },
    [2929] =
    {
    offstring = "鼎膊"
    },
    [2930] =
    {
    offstring = "緓炾鉑"
    },
    [2931] =
    {
    offstring = "綝託"
    },
    [2932] =
    {
    offstring = "佴螒"
    },
    [2933] =
    {
    offstring = "唿蜏蝿"
    },
    [2934] =
    {
    offstring = "篲瞤"
    },
    [2935] =
    {
    offstring = "芢匔"
    },
    [2936] =
    {
    offstring = "炣葯襊"
    },
    [2937] =
    {
    offstring = "缥啋庑"
    },
    [2938] =
    {
    offstring = "說鳊妭"
    },
    [2939] =
    {
    offstring = "侚痞"
    },
    [2940] =
    {
    offstring = "醓慍堜"
    },
    [2941] =
    {
    offstring = "壷篨櫾"
    },
    [2942] =
    {
    offstring = "骋湨玭"
    },
    [2943] =
    {
    offstring = "衮氶"
    },
    [2944] =
    {
    offstring = "檠艴"
    },
    [2945] =
    {
    offstring = "勠爯"
    },
    [2946] =
    {
    offstring = "劬瞸"
    },
    [2947] =
    {
    offstring = "嬫觽"
    },
    [2948] =
    {
    offstring = "斺然"
    },
    [2949] =
    {
    offstring = "嵑憐"
    },
    [2950] =
    {
    offstring = "紟认訆"
    },
    [2951] =
    {
    offstring = "鄃礕"
    },
    [2952] =
    {
    offstring = "蕲鏓融"
    },
    [2953] =
    {
    offstring = "壨覰蘋"
    },
    [2954] =
    {
    offstring = "媁蒷跭"
    },
    [2955] =
    {
    offstring = "跗頥"
    },
    [2956] =
    {
    offstring = "駄鶩"
    },
    [2957] =
    {
    offstring = "飒摒"
    },
    [2958] =
    {
    offstring = "椒彤"
    },
    [2959] =
    {
    offstring = "壘暩磅"
    },
    [2960] =
    {
    offstring = "瀱菦"
    },
    [2961] =
    {
    offstring = "时鶌鮠"
    },
    [2962] =
    {
    offstring = "苤諷珞"
    },
    [2963] =
    {
    offstring = "醚謅涽"
    },
    [2964] =
    {
    offstring = "盷鐁妞"
    },
    [2965] =
    {
    offstring = "唍畧"
    },
    [2966] =
    {
    offstring = "嘲账"
    },
    [2967] =
    {
    offstring = "嘞江嵯"
    },
    [2968] =
    {
    offstring = "瞕蝪湋"
    },
    [2969] =
    {
    offstring = "芜椟褽"
    },
    [2970] =
    {
    offstring = "蜁襖槤"
    },
    [2971] =
    {
    offstring = "黌癛"
    },
    [2972] =
    {
    offstring = "铱沈"
    },
    [2973] =
    {
    offstring = "鯍怸荟"
    },
    [2974] =
    {
    offstring = "笛馣蝐"
    },
    [2975] =
    {
    offstring = "扒鹫"
    },
    [2976] =
    {
    offstring = "俛诡淿"
    },
    [2977] =
    {
    offstring = "剒激烓"
    },
    [2978] =
    {
    offstring = "霌已痁"
    },
    [2979] =
    {
    offstring = "飃懽媃"
    },
    [2980] =
    {
    offstring = "潊矵"
    },
    [2981] =
    {
    offstring = "擱目姜"
    },
    [2982] =
    {
    offstring = "驏讵蝁"
    },
    [2983] =
    {
    offstring = "校玵"
    },
    [2984] =
    {
    offstring = "遇鬌巫"
    },
    [2985] =
    {
    offstring = "傪鈩"
    },
    [2986] =
    {
    offstring = "焗周嗆"
    },
    [2987] =
    {
    offstring = "嬽鬽"
    },
    [2988] =
    {
    offstring = "蘸瀛"
    },
    [2989] =
    {
    offstring = "鏞頹蘚"
    },
    [2990] =
    {
    offstring = "源陀"
    },
    [2991] =
    {
    offstring = "揗譜叕"
    },
    [2992] =
    {
    offstring = "蔡鹥樎"
    },
    [2993] =
    {
    offstring = "拵鈉縢"
    },
    [2994] =
    {
    offstring = "余鬸熲"
    },
    [2995] =
    {
    offstring = "炰腮棹"
    },
    [2996] =
    {
    offstring = "睴戸"
    },
    [2997] =
    {
    offstring = "椷緍髿"
    },
    [2998] =
    {
    offstring = "脢囯湙"
    },
    [2999] =
    {
    offstring = "歗狖踓"
    },
    [3000] =
    {
    offstring = "弯倀"
    },
    [3001] =
    {
    offstring = "桢筡"
    },
    [3002] =
    {
    offstring = "豖懤浞"
    },
    [3003] =
    {
    offstring = "搏辔"
    },
    [3004] =
    {
    offstring = "糎馲"
    },
    [3005] =
    {
    offstring = "颭躏焔"
    },
    [3006] =
    {
    offstring = "拨欢"
    },
    [3007] =
    {
    offstring = "吼鲾"
    },
    [3008] =
    {
    offstring = "阖輳眫"
    },
    [3009] =
    {
    offstring = "榹邏鳞"
    },
    [3010] =
    {
    offstring = "异臡"
    },
    [3011] =
    {
    offstring = "嫋鍡"
    },
    [3012] =
    {
    offstring = "罵虎"
    },
    [3013] =
    {
    offstring = "鷗禒羀"
    },
    [3014] =
    {
    offstring = "苕倇"
    },
    [3015] =
    {
    offstring = "褢嶆列"
    },
    [3016] =
    {
    offstring = "鞼閛禬"
    },
    [3017] =
    {
    offstring = "烘盬"
    },
    [3018] =
    {
    offstring = "喓踂酶"
    },
    [3019] =
    {
    offstring = "嬰纣暺"
    },
    [3020] =
    {
    offstring = "鼵棑淅"
    },
    [3021] =
    {
    offstring = "熃譼苭"
    },
    [3022] =
    {
    offstring = "髑秛阊"
    },
    [3023] =
    {
    offstring = "暟槀鏝"
    },
    [3024] =
    {
    offstring = "檬唋橐"
    },
    [3025] =
    {
    offstring = "鑷驏椦"
    },
    [3026] =
    {
    offstring = "岨笗才"
    },
    [3027] =
    {
    offstring = "痭鰐皒"
    },
    [3028] =
    {
    offstring = "婁滚"
    },
    [3029] =
    {
    offstring = "盓扶妸"
    },
    [3030] =
    {
    offstring = "蝜埳髛"
    },
    [3031] =
    {
    offstring = "婷朎肠"
    },
    [3032] =
    {
    offstring = "滲儭蔆"
    },
    [3033] =
    {
    offstring = "梿蹎脴"
    },
    [3034] =
    {
    offstring = "呍嵇"
    },
    [3035] =
    {
    offstring = "詮劏鬩"
    },
    [3036] =
    {
    offstring = "敧璐頾"
    },
    [3037] =
    {
    offstring = "藱拘"
    },
    [3038] =
    {
    offstring = "垚仟鮔"
    },
    [3039] =
    {
    offstring = "诒虐霬"
    },
    [3040] =
    {
    offstring = "廉顔缸"
    },
    [3041] =
    {
    offstring = "圖尚"
    },
    [3042] =
    {
    offstring = "癍缱濐"
    },
    [3043] =
    {
    offstring = "闅禎"
    },
    [3044] =
    {
    offstring = "悌戳穼"
    },
    [3045] =
    {
    offstring = "挑轤"
    },
    [3046] =
    {
    offstring = "臒钶"
    },
    [3047] =
    {
    offstring = "奋柮"
    },
    [3048] =
    {
    offstring = "老諫凅"
    },
    [3049] =
    {
    offstring = "慠薠忟"
    },
    [3050] =
    {
    offstring = "淍兌"
    },
    [3051] =
    {
    offstring = "謜邵"
    },
    [3052] =
    {
    offstring = "櫷爀"
    },
    [3053] =
    {
    offstring = "昨媅"
    },
    [3054] =
    {
    offstring = "町驳锯"
    },
    [3055] =
    {
    offstring = "嵭滂"
    },
    [3056] =
    {
    offstring = "埩戒駪"
    },
    [3057] =
    {
    offstring = "蠾蓠"
    },
    [3058] =
    {
    offstring = "诎掓偠"
    },
    [3059] =
    {
    offstring = "穢膱醡"
    },
    [3060] =
    {
    offstring = "酜堚"
    },
    [3061] =
    {
    offstring = "誧獵姱"
    },
    [3062] =
    {
    offstring = "眴蜜"
    },
    [3063] =
    {
    offstring = "稇鰯饛"
    },
    [3064] =
    {
    offstring = "竾塶"
    },
    [3065] =
    {
    offstring = "赯掌"
    },
    [3066] =
    {
    offstring = "橐莊"
    },
    [3067] =
    {
    offstring = "瞆淨骏"
    },
    [3068] =
    {
    offstring = "唖霟鲎"
    },
    [3069] =
    {
    offstring = "鹓岅"
    },
    [3070] =
    {
    offstring = "軰芛喍"
    },
    [3071] =
    {
    offstring = "主畱贻"
    },
    [3072] =
    {
    offstring = "橠伃"
    },
    [3073] =
    {
    offstring = "櫤幨臁"
    },
    [3074] =
    {
    offstring = "悽抨"
    },
    [3075] =
    {
    offstring = "澶崘國"
    },
    [3076] =
    {
    offstring = "畻枃"
    },
    [3077] =
    {
    offstring = "簤怋憇"
    },
    [3078] =
    {
    offstring = "耨綷"
    },
    [3079] =
    {
    offstring = "軛魳乕"
    },
    [3080] =
    {
    offstring = "汨擑"
    },
    [3081] =
    {
    offstring = "寫苛裐"
    },
    [3082] =
    {
    offstring = "眼桻恾"
    },
    [3083] =
    {
    offstring = "只邡礀"
    },
    [3084] =
    {
    offstring = "衞漇瀁"
    },
    [3085] =
    {
    offstring = "炃虼"
    },
    [3086] =
    {
    offstring = "壄爑"
    },
    [3087] =
    {
    offstring = "怒垺"
    },
    [3088] =
    {
    offstring = "薋磴笑"
    },
    [3089] =
    {
    offstring = "熦礰邜"
    },
    [3090] =
    {
    offstring = "頥癋躝"
    },
    [3091] =
    {
    offstring = "墸岱底"
    },
    [3092] =
    {
    offstring = "粌析芓"
    },
    [3093] =
    {
    offstring = "胑页鏾"
    },
    [3094] =
    {
    offstring = "痏螴纠"
    },
    [3095] =
    {
    offstring = "厅鱇鹬"
    },
    [3096] =
    {
    offstring = "憎臽仜"
    },
    [3097] =
    {
    offstring = "醍耤"
    },
    [3098] =
    {
    offstring = "鈨珤汐"
    },
    [3099] =
    {
    offstring = "暬岴抉"
    },
    [3100] =
    {
    offstring = "纴瑇邲"
    },
    [3101] =
    {
    offstring = "誐愓藸"
    },
    [3102] =
    {
    offstring = "紝錎"
    },
    [3103] =
    {
    offstring = "蟑大爉"
    },
    [3104] =
    {
    offstring = "鳟糒"
    },
    [3105] =
    {
    offstring = "沷髡"
    },
    [3106] =
    {
    offstring = "挄匔昏"
    },
    [3107] =
    {
    offstring = "轢椚蘾"
    },
    [3108] =
    {
    offstring = "搐嶳抭"
    },
    [3109] =
    {
    offstring = "漵燻龟"
    },
    [3110] =
    {
    offstring = "镐櫞"
    },
    [3111] =
    {
    offstring = "撦朜"
    },
    [3112] =
    {
    offstring = "富硚蘀"
    },
    [3113] =
    {
    offstring = "艶踵霌"
    },
    [3114] =
    {
    offstring = "加嘠"
    },
    [3115] =
    {
    offstring = "圯蒕"
    },
    [3116] =
    {
    offstring = "淩硌"
    },
    [3117] =
    {
    offstring = "鱟鷓"
    },
    [3118] =
    {
    offstring = "蹈嘮"
    },
    [3119] =
    {
    offstring = "壆探"
    },
    [3120] =
    {
    offstring = "藛蜼"
    },
    [3121] =
    {
    offstring = "騉慴"
    },
    [3122] =
    {
    offstring = "濞塳鷽"
    },
    [3123] =
    {
    offstring = "虣扟"
    },
    [3124] =
    {
    offstring = "覙嵀駚"
    },
    [3125] =
    {
    offstring = "儽虞"
    },
    [3126] =
    {
    offstring = "昆緛崃"
    },
    [3127] =
    {
    offstring = "傷羘淍"
    },
    [3128] =
    {
    offstring = "溧菚"
    },
    [3129] =
    {
    offstring = "铸鉦"
    },
    [3130] =
    {
    offstring = "粚琭"
    },
    [3131] =
    {
    offstring = "鋕嫉"
    },
    [3132] =
    {
    offstring = "鮆霓竆"
    },
    [3133] =
    {
    offstring = "俠墎靽"
    },
    [3134] =
    {
    offstring = "褦鸦"
    },
    [3135] =
    {
    offstring = "遝刲靱"
    },
    [3136] =
    {
    offstring = "葽奂"
    },
    [3137] =
    {
    offstring = "摳聲穈"
    },
    [3138] =
    {
    offstring = "铱燈"
    },
    [3139] =
    {
    offstring = "逳給"
    },
    [3140] =
    {
    offstring = "勶紉殁"
    },
    [3141] =
    {
    offstring = "騦鋀媏"
    },
    [3142] =
    {
    offstring = "菹胉狨"
    },
    [3143] =
    {
    offstring = "苜衡"
    },
    [3144] =
    {
    offstring = "炇話愽"
    },
    [3145] =
    {
    offstring = "俶谝錍"
    },
    [3146] =
    {
    offstring = "鹃鹾"
    },
    [3147] =
    {
    offstring = "橿呅浂"
    },
    [3148] =
    {
    offstring = "棯甦"
    },
    [3149] =
    {
    offstring = "厽褊鮂"
    },
    [3150] =
    {
    offstring = "鯓傄"
    },
    [3151] =
    {
    offstring = "罰撻櫸"
    },
    [3152] =
    {
    offstring = "鰬絿輼"
    },
    [3153] =
    {
    offstring = "禤鬁藔"
    },
    [3154] =
    {
    offstring = "綈踁埋"
    },
    [3155] =
    {
    offstring = "步蹆"
    },
    [3156] =
    {
    offstring = "轩慛"
    },
    [3157] =
    {
    offstring = "陲驋"
    },
    [3158] =
    {
    offstring = "鑜詙"
    },
    [3159] =
    {
    offstring = "噌烚"
    },
    [3160] =
    {
    offstring = "極掠"
    },
    [3161] =
    {
    offstring = "貈夅搏"
    },
    [3162] =
    {
    offstring = "裟惶"
    },
    [3163] =
    {
    offstring = "鬑箽徜"
    },
    [3164] =
    {
    offstring = "瘰絊庄"
    },
    [3165] =
    {
    offstring = "贽獆"
    },
    [3166] =
    {
    offstring = "籁羪暍"
    },
    [3167] =
    {
    offstring = "鴲窗摎"
    },
    [3168] =
    {
    offstring = "劰蘧厙"
    },
    [3169] =
    {
    offstring = "殾饟瞝"
    },
    [3170] =
    {
    offstring = "锅嫯"
    },
    [3171] =
    {
    offstring = "偂弇"
    },
    [3172] =
    {
    offstring = "軺丧鲴"
    },
    [3173] =
    {
    offstring = "穀灎"
    },
    [3174] =
    {
    offstring = "僟痽苎"
    },
    [3175] =
    {
    offstring = "餅闀"
    },
    [3176] =
    {
    offstring = "盻欯"
    },
    [3177] =
    {
    offstring = "嚇傊"
    },
    [3178] =
    {
    offstring = "緂謊"
    },
    [3179] =
    {
    offstring = "镺菒"
    },
    [3180] =
    {
    offstring = "啉渴"
    },
    [3181] =
    {
    offstring = "貉凳"
    },
    [3182] =
    {
    offstring = "碯賠稂"
    },
    [3183] =
    {
    offstring = "幈俩苮"
    },
    [3184] =
    {
    offstring = "斬鉠"
    },
    [3185] =
    {
    offstring = "濄顦巙"
    },
    [3186] =
    {
    offstring = "鱎糾"
    },
    [3187] =
    {
    offstring = "礕哯棣"
    },
    [3188] =
    {
    offstring = "乫蛧"
    },
    [3189] =
    {
    offstring = "咬簋醫"
    },
    [3190] =
    {
    offstring = "煸鉚匕"
    },
    [3191] =
    {
    offstring = "豺圑颩"
    },
    [3192] =
    {
    offstring = "獏綺锣"
    },
    [3193] =
    {
    offstring = "睼綟膽"
    },
    [3194] =
    {
    offstring = "傺惠湽"
    },
    [3195] =
    {
    offstring = "啤鼆穖"
    },
    [3196] =
    {
    offstring = "鬸頩頿"
    },
    [3197] =
    {
    offstring = "臛螜"
    },
    [3198] =
    {
    offstring = "湤卟惼"
    },
    [3199] =
    {
    offstring = "尽睱"
    },
    [3200] =
    {
    offstring = "胱塘懮"
    },
    [3201] =
    {
    offstring = "牫蛆"
    },
    [3202] =
    {
    offstring = "泶鞡臹"
    },
    [3203] =
    {
    offstring = "饖邨"
    },
    [3204] =
    {
    offstring = "榼幤琔"
    },
    [3205] =
    {
    offstring = "娱怛"
    },
    [3206] =
    {
    offstring = "奷妽"
    },
    [3207] =
    {
    offstring = "本邶"
    },
    [3208] =
    {
    offstring = "翲澺紁"
    },
    [3209] =
    {
    offstring = "汓器"
    },
    [3210] =
    {
    offstring = "鰄脌锐"
    },
    [3211] =
    {
    offstring = "窟芿暺"
    },
    [3212] =
    {
    offstring = "倥錭"
    },
    [3213] =
    {
    offstring = "丆逞轟"
    },
    [3214] =
    {
    offstring = "蟳芳聯"
    },
    [3215] =
    {
    offstring = "旨驓仁"
    },
    [3216] =
    {
    offstring = "盠獹"
    },
    [3217] =
    {
    offstring = "峌鰩纏"
    },
    [3218] =
    {
    offstring = "陒裘困"
    },
    [3219] =
    {
    offstring = "麸迵"
    },
    [3220] =
    {
    offstring = "旻飊潬"
    },
    [3221] =
    {
    offstring = "香奫"
    },
    [3222] =
    {
    offstring = "鰦哕"
    },
    [3223] =
    {
    offstring = "諫穀"
    },
    [3224] =
    {
    offstring = "紿俆"
    },
    [3225] =
    {
    offstring = "鵛鬞"
    },
    [3226] =
    {
    offstring = "峫裳帰"
    },
    [3227] =
    {
    offstring = "漱鳄宙"
    },
    [3228] =
    {
    offstring = "杜鐺"
    },
    [3229] =
    {
    offstring = "憓唣"
    },
    [3230] =
    {
    offstring = "憻芑"
    },
    [3231] =
    {
    offstring = "闧毅"
    },
    [3232] =
    {
    offstring = "歪糔豁"
    },
    [3233] =
    {
    offstring = "挕郚镇"
    },
    [3234] =
    {
    offstring = "姗傚"
    },
    [3235] =
    {
    offstring = "虅罈"
    },
    [3236] =
    {
    offstring = "怢辌"
    },
    [3237] =
    {
    offstring = "摭眔"
    },
    [3238] =
    {
    offstring = "聜钘葖"
    },
    [3239] =
    {
    offstring = "鴔犂稷"
    },
    [3240] =
    {
    offstring = "豧躎溯"
    },
    [3241] =
    {
    offstring = "颴捰螦"
    },
    [3242] =
    {
    offstring = "齚坳"
    },
    [3243] =
    {
    offstring = "挠賤偡"
    },
    [3244] =
    {
    offstring = "熞潉俻"
    },
    [3245] =
    {
    offstring = "匷媛"
    },
    [3246] =
    {
    offstring = "纖堦"
    },
    [3247] =
    {
    offstring = "粹鵡"
    },
    [3248] =
    {
    offstring = "湭帵鰞"
    },
    [3249] =
    {
    offstring = "袁渽哉"
    },
    [3250] =
    {
    offstring = "炶厴"
    },
    [3251] =
    {
    offstring = "塺鈟箹"
    },
    [3252] =
    {
    offstring = "雺鏭"
    },
    [3253] =
    {
    offstring = "銐鍍"
    },
    [3254] =
    {
    offstring = "氈炫"
    },
    [3255] =
    {
    offstring = "郕鷏"
    },
    [3256] =
    {
    offstring = "蒥境"
    },
    [3257] =
    {
    offstring = "馹楸蜕"
    },
    [3258] =
    {
    offstring = "徟樞"
    },
    [3259] =
    {
    offstring = "驉嵱"
    },
    [3260] =
    {
    offstring = "艵饾"
    },
    [3261] =
    {
    offstring = "幒坁"
    },
    [3262] =
    {
    offstring = "焿鲰"
    },
    [3263] =
    {
    offstring = "欣叠芴"
    },
    [3264] =
    {
    offstring = "駠桕峞"
    },
    [3265] =
    {
    offstring = "泏揕樢"
    },
    [3266] =
    {
    offstring = "撩錦隈"
    },
    [3267] =
    {
    offstring = "螈绁"
    },
    [3268] =
    {
    offstring = "匏爠"
    },
    [3269] =
    {
    offstring = "蛪煑硳"
    },
    [3270] =
    {
    offstring = "磯钕"
    },
    [3271] =
    {
    offstring = "崫膔"
    },
    [3272] =
    {
    offstring = "紇聯"
    },
    [3273] =
    {
    offstring = "尡茄遲"
    },
    [3274] =
    {
    offstring = "欎蕈跋"
    },
    [3275] =
    {
    offstring = "撽榗嵛"
    },
    [3276] =
    {
    offstring = "盼筓赿"
    },
    [3277] =
    {
    offstring = "赣厶飀"
    },
    [3278] =
    {
    offstring = "韝糗"
    },
    [3279] =
    {
    offstring = "歉繜"
    },
    [3280] =
    {
    offstring = "橹吃"
    },
    [3281] =
    {
    offstring = "殁掷"
    },
    [3282] =
    {
    offstring = "咴騮奾"
    },
    [3283] =
    {
    offstring = "茐雎"
    },
    [3284] =
    {
    offstring = "猷痢"
    },
    [3285] =
    {
    offstring = "叓饻"
    },
    [3286] =
    {
    offstring = "磸鉶"
    },
    [3287] =
    {
    offstring = "詂昻颱"
    },
    [3288] =
    {
    offstring = "眧鐃簒"
    },
    [3289] =
    {
    offstring = "礨挲乛"
    },
    [3290] =
    {
    offstring = "稬淅兆"
    },
    [3291] =
    {
    offstring = "榼縦"
    },
    [3292] =
    {
    offstring = "瞓肴"
    },
    [3293] =
    {
    offstring = "惋焕"
    },
    [3294] =
    {
    offstring = "靳昷蒎"
    },
    [3295] =
    {
    offstring = "幛亥"
    },
    [3296] =
    {
    offstring = "堥贛慂"
    },
    [3297] =
    {
    offstring = "粭讞邾"
    },
    [3298] =
    {
    offstring = "廜诮趋"
    },
    [3299] =
    {
    offstring = "褉牵"
    },
    [3300] =
    {
    offstring = "耫蚾瞿"
    },
    [3301] =
    {
    offstring = "角髭"
    },
    [3302] =
    {
    offstring = "怵阋痗"
    },
    [3303] =
    {
    offstring = "拦屗羝"
    },
    [3304] =
    {
    offstring = "娰摁"
    },
    [3305] =
    {
    offstring = "钻淐戸"
    },
    [3306] =
    {
    offstring = "禼犐"
    },
    [3307] =
    {
    offstring = "阐翽忈"
    },
    [3308] =
    {
    offstring = "游鉀纄"
    },
    [3309] =
    {
    offstring = "澷縭"
    },
    [3310] =
    {
    offstring = "塿鴱踘"
    },
    [3311] =
    {
    offstring = "先鑙"
    },
    [3312] =
    {
    offstring = "鑠眏"
    },
    [3313] =
    {
    offstring = "灰鱡艆"
    },
    [3314] =
    {
    offstring = "栆釧祌"
    },
    [3315] =
    {
    offstring = "侒嫧铻"
    },
    [3316] =
    {
    offstring = "眉伽"
    },
    [3317] =
    {
    offstring = "咶靿"
    },
    [3318] =
    {
    offstring = "粋亾"
    },
    [3319] =
    {
    offstring = "間栻"
    },
    [3320] =
    {
    offstring = "淉吳谎"
    },
    [3321] =
    {
    offstring = "邖韍"
    },
    [3322] =
    {
    offstring = "鐽琟"
    },
    [3323] =
    {
    offstring = "虎侓"
    },
    [3324] =
    {
    offstring = "藞牓娄"
    },
    [3325] =
    {
    offstring = "侨妨眰"
    },
    [3326] =
    {
    offstring = "鄓穧應"
    },
    [3327] =
    {
    offstring = "課霝"
    },
    [3328] =
    {
    offstring = "鵱绀"
    },
    [3329] =
    {
    offstring = "韅趮"
    },
    [3330] =
    {
    offstring = "腜頥"
    },
    [3331] =
    {
    offstring = "娆訰"
    },
    [3332] =
    {
    offstring = "隍欺"
    },
    [3333] =
    {
    offstring = "闷憃"
    },
    [3334] =
    {
    offstring = "貴龇历"
    },
    [3335] =
    {
    offstring = "呉坝"
    },
    [3336] =
    {
    offstring = "背嫷毑"
    },
    [3337] =
    {
    offstring = "焬睒"
    },
    [3338] =
    {
    offstring = "冂慰珍"
    },
    [3339] =
    {
    offstring = "黟躯噺"
    },
    [3340] =
    {
    offstring = "冄鈍搊"
    },
    [3341] =
    {
    offstring = "铰鏼敵"
    },
    [3342] =
    {
    offstring = "笂絶"
    },
    [3343] =
    {
    offstring = "怈秽厮"
    },
    [3344] =
    {
    offstring = "帟牕乭"
    },
    [3345] =
    {
    offstring = "倭哸"
    },
    [3346] =
    {
    offstring = "卶黍"
    },
    [3347] =
    {
    offstring = "襅倡"
    },
    [3348] =
    {
    offstring = "筰鱾頤"
    },
    [3349] =
    {
    offstring = "埊愹銼"
    },
    [3350] =
    {
    offstring = "闩槑琓"
    },
    [3351] =
    {
    offstring = "嶥魹"
    },
    [3352] =
    {
    offstring = "鄘膊彫"
    },
    [3353] =
    {
    offstring = "吩蔪"
    },
    [3354] =
    {
    offstring = "粀衐"
    },
    [3355] =
    {
    offstring = "淺熃蜒"
    },
    [3356] =
    {
    offstring = "藂矋趖"
    },
    [3357] =
    {
    offstring = "郎绎"
    },
    [3358] =
    {
    offstring = "諙沕汋"
    },
    [3359] =
    {
    offstring = "蘮濧伐"
    },
    [3360] =
    {
    offstring = "権鳉疲"
    },
    [3361] =
    {
    offstring = "炱滁"
    },
    [3362] =
    {
    offstring = "忾崵鮒"
    },
    [3363] =
    {
    offstring = "趋泠焺"
    },
    [3364] =
    {
    offstring = "炏炒"
    },
    [3365] =
    {
    offstring = "匠帄揄"
    },
    [3366] =
    {
    offstring = "蒓忿"
    },
    [3367] =
    {
    offstring = "搿咣"
    },
    [3368] =
    {
    offstring = "蟯广碩"
    },
    [3369] =
    {
    offstring = "曰鳄盆"
    },
    [3370] =
    {
    offstring = "嬽轑槃"
    },
    [3371] =
    {
    offstring = "雿稾瞺"
    },
    [3372] =
    {
    offstring = "竭俛"
    },
    [3373] =
    {
    offstring = "倌喨"
    },
    [3374] =
    {
    offstring = "肌誎摡"
    },
    [3375] =
    {
    offstring = "呥顶"
    },
    [3376] =
    {
    offstring = "溏鰩"
    },
    [3377] =
    {
    offstring = "賺骐"
    },
    [3378] =
    {
    offstring = "眧偶"
    },
    [3379] =
    {
    offstring = "欷瓮"
    },
    [3380] =
    {
    offstring = "窚誑螪"
    },
    [3381] =
    {
    offstring = "頢摐"
    },
    [3382] =
    {
    offstring = "髷裼収"
    },
    [3383] =
    {
    offstring = "馨郂抺"
    },
    [3384] =
    {
    offstring = "枎窕"
    },
    [3385] =
    {
    offstring = "飪耪"
    },
    [3386] =
    {
    offstring = "鳁临"
    },
    [3387] =
    {
    offstring = "偸偷珫"
    },
    [3388] =
    {
    offstring = "檀蠲"
    },
    [3389] =
    {
    offstring = "鬾弛"
    },
    [3390] =
    {
    offstring = "羌礃蠫"
    },
    [3391] =
    {
    offstring = "冲球俗"
    },
    [3392] =
    {
    offstring = "荐箍"
    },
    [3393] =
    {
    offstring = "蘳沈"
    },
    [3394] =
    {
    offstring = "偝湂"
    },
    [3395] =
    {
    offstring = "挸磌誀"
    },
    [3396] =
    {
    offstring = "栬愣療"
    },
    [3397] =
    {
    offstring = "砣欌"
    },
    [3398] =
    {
    offstring = "榿旤啕"
    },
    [3399] =
    {
    offstring = "亲膏玉"
    },
    [3400] =
    {
    offstring = "怫馏桒"
    },
    [3401] =
    {
    offstring = "飼僢"
    },
    [3402] =
    {
    offstring = "浧蠉"
    },
    [3403] =
    {
    offstring = "恟鄈"
    },
    [3404] =
    {
    offstring = "塦攧顰"
    },
    [3405] =
    {
    offstring = "媃俽"
    },
    [3406] =
    {
    offstring = "弬憣苓"
    },
    [3407] =
    {
    offstring = "哼苯"
    },
    [3408] =
    {
    offstring = "鵒瀛"
    },
    [3409] =
    {
    offstring = "爱粬仵"
    },
    [3410] =
    {
    offstring = "姷麕訒"
    },
    [3411] =
    {
    offstring = "猇訙籑"
    },
    [3412] =
    {
    offstring = "癀冎"
    },
    [3413] =
    {
    offstring = "顲腚"
    },
    [3414] =
    {
    offstring = "膗潩坦"
    },
    [3415] =
    {
    offstring = "縨殑"
    },
    [3416] =
    {
    offstring = "秐巡"
    },
    [3417] =
    {
    offstring = "蠪嵟屲"
    },
    [3418] =
    {
    offstring = "萭谋"
    },
    [3419] =
    {
    offstring = "豑牒"
    },
    [3420] =
    {
    offstring = "逫餖嗠"
    },
    [3421] =
    {
    offstring = "尢簢"
    },
    [3422] =
    {
    offstring = "講啩棬"
    },
    [3423] =
    {
    offstring = "騱趩"
    },
    [3424] =
    {
    offstring = "鬏凕诡"
    },
    [3425] =
    {
    offstring = "欙磵闓"
    },
    [3426] =
    {
    offstring = "吷顳"
    },
    [3427] =
    {
    offstring = "缯孏"
    },
    [3428] =
    {
    offstring = "劌邎"
    },
    [3429] =
    {
    offstring = "烰柀"
    },
    [3430] =
    {
    offstring = "癦坈"
    },
    [3431] =
    {
    offstring = "杫喫"
    },
    [3432] =
    {
    offstring = "広舸"
    },
    [3433] =
    {
    offstring = "枨鷢"
    },
    [3434] =
    {
    offstring = "龊縊"
    },
    [3435] =
    {
    offstring = "赭逧轔"
    },
    [3436] =
    {
    offstring = "啶鰰蕴"
    },
    [3437] =
    {
    offstring = "邈亥苐"
    },
    [3438] =
    {
    offstring = "吕翐"
    },
    [3439] =
    {
    offstring = "麓廧"
    },
    [3440] =
    {
    offstring = "彖鱓乑"
    },
    [3441] =
    {
    offstring = "偂嚇"
    },
    [3442] =
    {
    offstring = "冨劑戆"
    },
    [3443] =
    {
    offstring = "艓捙"
    },
    [3444] =
    {
    offstring = "疪鑓"
    },
    [3445] =
    {
    offstring = "课煫晌"
    },
    [3446] =
    {
    offstring = "爵桔駩"
    },
    [3447] =
    {
    offstring = "鵙仉"
    },
    [3448] =
    {
    offstring = "蓚鄝墛"
    },
    [3449] =
    {
    offstring = "谣奫"
    },
    [3450] =
    {
    offstring = "獅乬伀"
    },
    [3451] =
    {
    offstring = "鄫泆"
    },
    [3452] =
    {
    offstring = "步霏盫"
    },
    [3453] =
    {
    offstring = "鈺隚琜"
    },
    [3454] =
    {
    offstring = "墝磑朹"
    },
    [3455] =
    {
    offstring = "獰妅"
    },
    [3456] =
    {
    offstring = "爬麦"
    },
    [3457] =
    {
    offstring = "象浨"
    },
    [3458] =
    {
    offstring = "躺冫苠"
    },
    [3459] =
    {
    offstring = "詞霽"
    },
    [3460] =
    {
    offstring = "谍沯稑"
    },
    [3461] =
    {
    offstring = "柠燖蜮"
    },
    [3462] =
    {
    offstring = "鱱峷"
    },
    [3463] =
    {
    offstring = "萱霅鉬"
    },
    [3464] =
    {
    offstring = "娬膩"
    },
    [3465] =
    {
    offstring = "亴浜"
    },
    [3466] =
    {
    offstring = "戺磌"
    },
    [3467] =
    {
    offstring = "坌邍催"
    },
    [3468] =
    {
    offstring = "嵘讱"
    },
    [3469] =
    {
    offstring = "喧兪撥"
    },
    [3470] =
    {
    offstring = "焰庍俦"
    },
    [3471] =
    {
    offstring = "鑔訟茂"
    },
    [3472] =
    {
    offstring = "割廸襷"
    },
    [3473] =
    {
    offstring = "祵挩鉿"
    },
    [3474] =
    {
    offstring = "莛熛鳛"
    },
    [3475] =
    {
    offstring = "泉釃慘"
    },
    [3476] =
    {
    offstring = "咭呼"
    },
    [3477] =
    {
    offstring = "煢鞷"
    },
    [3478] =
    {
    offstring = "滕芛"
    },
    [3479] =
    {
    offstring = "毐螠鏪"
    },
    [3480] =
    {
    offstring = "氠朎褅"
    },
    [3481] =
    {
    offstring = "樍箒"
    },
    [3482] =
    {
    offstring = "幹懡"
    },
    [3483] =
    {
    offstring = "散茝眈"
    },
    [3484] =
    {
    offstring = "棃狷"
    },
    [3485] =
    {
    offstring = "挰膖"
    },
    [3486] =
    {
    offstring = "厥瘪"
    },
    [3487] =
    {
    offstring = "籥謋镵"
    },
    [3488] =
    {
    offstring = "牮軛"
    },
    [3489] =
    {
    offstring = "犼郫痆"
    },
    [3490] =
    {
    offstring = "蠋撃俳"
    },
    [3491] =
    {
    offstring = "柣蒡"
    },
    [3492] =
    {
    offstring = "扷烜"
    },
    [3493] =
    {
    offstring = "絖皽"
    },
    [3494] =
    {
    offstring = "監揊"
    },
    [3495] =
    {
    offstring = "蝌旷"
    },
    [3496] =
    {
    offstring = "阨锳蟸"
    },
    [3497] =
    {
    offstring = "廥職"
    },
    [3498] =
    {
    offstring = "嚀酠崉"
    },
    [3499] =
    {
    offstring = "蝛銗惂"
    },
    [3500] =
    {
    offstring = "惜錓孒"
    },
    [3501] =
    {
    offstring = "式锴偁"
    },
    [3502] =
    {
    offstring = "簂嗱"
    },
    [3503] =
    {
    offstring = "譊紭"
    },
    [3504] =
    {
    offstring = "蠟盳逢"
    },
    [3505] =
    {
    offstring = "撅慜"
    },
    [3506] =
    {
    offstring = "蟔尩陂"
    },
    [3507] =
    {
    offstring = "鉢菌桴"
    },
    [3508] =
    {
    offstring = "埆绕嵷"
    },
    [3509] =
    {
    offstring = "豐厲蟺"
    },
    [3510] =
    {
    offstring = "璷簄牍"
    },
    [3511] =
    {
    offstring = "正癁"
    },
    [3512] =
    {
    offstring = "数乫"
    },
    [3513] =
    {
    offstring = "蟐郩"
    },
    [3514] =
    {
    offstring = "帢笆龊"
    },
    [3515] =
    {
    offstring = "弪籹"
    },
    [3516] =
    {
    offstring = "腴囒"
    },
    [3517] =
    {
    offstring = "慌瑻啌"
    },
    [3518] =
    {
    offstring = "禬票鎎"
    },
    [3519] =
    {
    offstring = "屬莘栐"
    },
    [3520] =
    {
    offstring = "顝匣"
    },
    [3521] =
    {
    offstring = "踻蠱醙"
    },
    [3522] =
    {
    offstring = "糴麨颈"
    },
    [3523] =
    {
    offstring = "吴入"
    },
    [3524] =
    {
    offstring = "謽愕"
    },
    [3525] =
    {
    offstring = "膄澏謪"
    },
    [3526] =
    {
    offstring = "鉾菒蚝"
    },
    [3527] =
    {
    offstring = "戵闃沭"
    },
    [3528] =
    {
    offstring = "鋧遚壩"
    },
    [3529] =
    {
    offstring = "蟜灸"
    },
    [3530] =
    {
    offstring = "田杞慕"
    },
    [3531] =
    {
    offstring = "葖蹥"
    },
    [3532] =
    {
    offstring = "垽孌"
    },
    [3533] =
    {
    offstring = "痤鲸脣"
    },
    [3534] =
    {
    offstring = "荪洺"
    },
    [3535] =
    {
    offstring = "釁朓"
    },
    [3536] =
    {
    offstring = "妩覺"
    },
    [3537] =
    {
    offstring = "踓沈"
    },
    [3538] =
    {
    offstring = "佗芾堛"
    },
    [3539] =
    {
    offstring = "丽然婯"
    },
    [3540] =
    {
    offstring = "梗崥愆"
    },
    [3541] =
    {
    offstring = "槷揮賁"
    },
    [3542] =
    {
    offstring = "鰜佶砦"
    },
    [3543] =
    {
    offstring = "邹烑篐"
    },
    [3544] =
    {
    offstring = "茾噔"
    },
    [3545] =
    {
    offstring = "悅矒"
    },
    [3546] =
    {
    offstring = "褳纬"
    },
    [3547] =
    {
    offstring = "骃郰谌"
    },
    [3548] =
    {
    offstring = "筞嫨艤"
    },
    [3549] =
    {
    offstring = "幑紖槺"
    },
    [3550] =
    {
    offstring = "涴执厗"
    },
    [3551] =
    {
    offstring = "弭闵鬚"
    },
    [3552] =
    {
    offstring = "灊髤"
    },
    [3553] =
    {
    offstring = "幁乳眗"
    },
    [3554] =
    {
    offstring = "槅觵"
    },
    [3555] =
    {
    offstring = "絳熩"
    },
    [3556] =
    {
    offstring = "氕悿"
    },
    [3557] =
    {
    offstring = "珬瓽"
    },
    [3558] =
    {
    offstring = "谶嚀"
    },
    [3559] =
    {
    offstring = "柠蔜掖"
    },
    [3560] =
    {
    offstring = "羨茍"
    },
    [3561] =
    {
    offstring = "藰甭蚶"
    },
    [3562] =
    {
    offstring = "酡藻"
    },
    [3563] =
    {
    offstring = "顶蓪姙"
    },
    [3564] =
    {
    offstring = "駤朌蚿"
    },
    [3565] =
    {
    offstring = "帨郓豷"
    },
    [3566] =
    {
    offstring = "窾殍闳"
    },
    [3567] =
    {
    offstring = "髂宴"
    },
    [3568] =
    {
    offstring = "鸍冩盾"
    },
    [3569] =
    {
    offstring = "匝鄎鵚"
    },
    [3570] =
    {
    offstring = "猫矒嫊"
    },
    [3571] =
    {
    offstring = "詓鋩"
    },
    [3572] =
    {
    offstring = "妹先蹥"
    },
    [3573] =
    {
    offstring = "駿蘒"
    },
    [3574] =
    {
    offstring = "趢舯梍"
    },
    [3575] =
    {
    offstring = "忤嬒"
    },
    [3576] =
    {
    offstring = "磁岢貱"
    },
    [3577] =
    {
    offstring = "鶛訾"
    },
    [3578] =
    {
    offstring = "块瀄"
    },
    [3579] =
    {
    offstring = "誺誟煁"
    },
    [3580] =
    {
    offstring = "瑌冰"
    },
    [3581] =
    {
    offstring = "堿鯌湠"
    },
    [3582] =
    {
    offstring = "揱嘲"
    },
    [3583] =
    {
    offstring = "揋棂"
    },
    [3584] =
    {
    offstring = "芝胩"
    },
    [3585] =
    {
    offstring = "站堍儗"
    },
    [3586] =
    {
    offstring = "醃浵"
    },
    [3587] =
    {
    offstring = "濆榷嘑"
    },
    [3588] =
    {
    offstring = "狼姛欢"
    },
    [3589] =
    {
    offstring = "跟禙礳"
    },
    [3590] =
    {
    offstring = "炉冘獖"
    },
    [3591] =
    {
    offstring = "瓲蚗槒"
    },
    [3592] =
    {
    offstring = "閭善"
    },
    [3593] =
    {
    offstring = "鎲剒"
    },
    [3594] =
    {
    offstring = "釺娋攙"
    },
    [3595] =
    {
    offstring = "囥焝"
    },
    [3596] =
    {
    offstring = "旻褓箏"
    },
    [3597] =
    {
    offstring = "朱躴瓹"
    },
    [3598] =
    {
    offstring = "瀟琅踰"
    },
    [3599] =
    {
    offstring = "潌资孜"
    },
    [3600] =
    {
    offstring = "鰼颞呷"
    },
    [3601] =
    {
    offstring = "咣犌"
    },
    [3602] =
    {
    offstring = "鰮藫賞"
    },
    [3603] =
    {
    offstring = "鮜蠺"
    },
    [3604] =
    {
    offstring = "殗妣溡"
    },
    [3605] =
    {
    offstring = "埓鍗鱣"
    },
    [3606] =
    {
    offstring = "舔譖"
    },
    [3607] =
    {
    offstring = "謤盤"
    },
    [3608] =
    {
    offstring = "唱熣"
    },
    [3609] =
    {
    offstring = "緑脭馉"
    },
    [3610] =
    {
    offstring = "帓羷赠"
    },
    [3611] =
    {
    offstring = "涱羗嚦"
    },
    [3612] =
    {
    offstring = "衋沄咎"
    },
    [3613] =
    {
    offstring = "蒫堞轳"
    },
    [3614] =
    {
    offstring = "僇毺赪"
    },
    [3615] =
    {
    offstring = "饵赬鎜"
    },
    [3616] =
    {
    offstring = "鋣繠漺"
    },
    [3617] =
    {
    offstring = "耿歱醵"
    },
    [3618] =
    {
    offstring = "居羏"
    },
    [3619] =
    {
    offstring = "穽花镽"
    },
    [3620] =
    {
    offstring = "膭佳碪"
    },
    [3621] =
    {
    offstring = "篑啬"
    },
    [3622] =
    {
    offstring = "旂鶗"
    },
    [3623] =
    {
    offstring = "怙域蔽"
    },
    [3624] =
    {
    offstring = "椉岆"
    },
    [3625] =
    {
    offstring = "灉玃嬍"
    },
    [3626] =
    {
    offstring = "弭縠"
    },
    [3627] =
    {
    offstring = "趆繗聧"
    },
    [3628] =
    {
    offstring = "曡冹"
    },
    [3629] =
    {
    offstring = "嗎綿"
    },
    [3630] =
    {
    offstring = "蕪膺"
    },
    [3631] =
    {
    offstring = "鉞独徧"
    },
    [3632] =
    {
    offstring = "齒祚"
    },
    [3633] =
    {
    offstring = "澛傯欈"
    },
    [3634] =
    {
    offstring = "岪录踇"
    },
    [3635] =
    {
    offstring = "阧莤"
    },
    [3636] =
    {
    offstring = "涳心"
    },
    [3637] =
    {
    offstring = "狢嫨"
    },
    [3638] =
    {
    offstring = "遶胵"
    },
    [3639] =
    {
    offstring = "潥昻"
    },
    [3640] =
    {
    offstring = "鬋谻"
    },
    [3641] =
    {
    offstring = "钁钣"
    },
    [3642] =
    {
    offstring = "柜蝼厀"
    },
    [3643] =
    {
    offstring = "墁飤苀"
    },
    [3644] =
    {
    offstring = "晗帡"
    },
    [3645] =
    {
    offstring = "袩匫鱸"
    },
    [3646] =
    {
    offstring = "湦炈"
    },
    [3647] =
    {
    offstring = "謗哆峞"
    },
    [3648] =
    {
    offstring = "橽娋朹"
    },
    [3649] =
    {
    offstring = "尩雞訣"
    },
    [3650] =
    {
    offstring = "叐繟"
    },
    [3651] =
    {
    offstring = "饩媠琿"
    },
    [3652] =
    {
    offstring = "暼迡疈"
    },
    [3653] =
    {
    offstring = "飢釾"
    },
    [3654] =
    {
    offstring = "蹎诩"
    },
    [3655] =
    {
    offstring = "詨这螹"
    },
    [3656] =
    {
    offstring = "哕晼窨"
    },
    [3657] =
    {
    offstring = "抉匁"
    },
    [3658] =
    {
    offstring = "朢欙"
    },
    [3659] =
    {
    offstring = "籸逆"
    },
    [3660] =
    {
    offstring = "熻撄"
    },
    [3661] =
    {
    offstring = "盨鬑寲"
    },
    [3662] =
    {
    offstring = "篾嘤"
    },
    [3663] =
    {
    offstring = "睶蕳"
    },
    [3664] =
    {
    offstring = "馮粺艐"
    },
    [3665] =
    {
    offstring = "汖绋"
    },
    [3666] =
    {
    offstring = "鄥旸"
    },
    [3667] =
    {
    offstring = "唅拯鐵"
    },
    [3668] =
    {
    offstring = "惦鰍棟"
    },
    [3669] =
    {
    offstring = "宗獪疝"
    },
    [3670] =
    {
    offstring = "搒钖"
    },
    [3671] =
    {
    offstring = "否藎孌"
    },
    [3672] =
    {
    offstring = "呗諼"
    },
    [3673] =
    {
    offstring = "芥蚵氧"
    },
    [3674] =
    {
    offstring = "鼬贡螝"
    },
    [3675] =
    {
    offstring = "眮鋬邷"
    },
    [3676] =
    {
    offstring = "猅獸"
    },
    [3677] =
    {
    offstring = "藄佊"
    },
    [3678] =
    {
    offstring = "蛏莀"
    },
    [3679] =
    {
    offstring = "葶峽垈"
    },
    [3680] =
    {
    offstring = "旣艪"
    },
    [3681] =
    {
    offstring = "佫縞"
    },
    [3682] =
    {
    offstring = "糟琇暘"
    },
    [3683] =
    {
    offstring = "玬潄"
    },
    [3684] =
    {
    offstring = "瞸忞霋"
    },
    [3685] =
    {
    offstring = "埋趃哧"
    },
    [3686] =
    {
    offstring = "菎蔃"
    },
    [3687] =
    {
    offstring = "鞽鍷阸"
    },
    [3688] =
    {
    offstring = "谇瓜"
    },
    [3689] =
    {
    offstring = "鳆凾塶"
    },
    [3690] =
    {
    offstring = "祊说吅"
    },
    [3691] =
    {
    offstring = "隲夿恙"
    },
    [3692] =
    {
    offstring = "紨虽泬"
    },
    [3693] =
    {
    offstring = "筕磄貲"
    },
    [3694] =
    {
    offstring = "珬懸仺"
    },
    [3695] =
    {
    offstring = "覝敍跑"
    },
    [3696] =
    {
    offstring = "黸鱀搄"
    },
    [3697] =
    {
    offstring = "箄懐囻"
    },
    [3698] =
    {
    offstring = "徦刭蹹"
    },
    [3699] =
    {
    offstring = "箣庮"
    },
    [3700] =
    {
    offstring = "惨幰鷏"
    },
    [3701] =
    {
    offstring = "爋髉"
    },
    [3702] =
    {
    offstring = "醎憰"
    },
    [3703] =
    {
    offstring = "卆鑚瑴"
    },
    [3704] =
    {
    offstring = "乵睭勠"
    },
    [3705] =
    {
    offstring = "閯饁矐"
    },
    [3706] =
    {
    offstring = "惯粢柍"
    },
    [3707] =
    {
    offstring = "杓倅響"
    },
    [3708] =
    {
    offstring = "叨壹"
    },
    [3709] =
    {
    offstring = "齲塅憬"
    },
    [3710] =
    {
    offstring = "蹣寀"
    },
    [3711] =
    {
    offstring = "壞鎬涜"
    },
    [3712] =
    {
    offstring = "苝靘腹"
    },
    [3713] =
    {
    offstring = "鬰择踟"
    },
    [3714] =
    {
    offstring = "挑馂"
    },
    [3715] =
    {
    offstring = "嬰鲀奾"
    },
    [3716] =
    {
    offstring = "篝魨屉"
    },
    [3717] =
    {
    offstring = "襐謦"
    },
    [3718] =
    {
    offstring = "雅掀"
    },
    [3719] =
    {
    offstring = "蕖痭覔"
    },
    [3720] =
    {
    offstring = "錕乬癵"
    },
    [3721] =
    {
    offstring = "逨抨"
    },
    [3722] =
    {
    offstring = "銎溠"
    },
    [3723] =
    {
    offstring = "娈蟱酃"
    },
    [3724] =
    {
    offstring = "枾髑"
    },
    [3725] =
    {
    offstring = "桦耇縝"
    },
    [3726] =
    {
    offstring = "摣鑜甽"
    },
    [3727] =
    {
    offstring = "糾攕"
    },
    [3728] =
    {
    offstring = "翁僬焑"
    },
    [3729] =
    {
    offstring = "魅藨瀰"
    },
    [3730] =
    {
    offstring = "貸茙苟"
    },
    [3731] =
    {
    offstring = "習齄糮"
    },
    [3732] =
    {
    offstring = "讀靏"
    },
    [3733] =
    {
    offstring = "蔦躙"
    },
    [3734] =
    {
    offstring = "檩椑尥"
    },
    [3735] =
    {
    offstring = "綞瓓鮺"
    },
    [3736] =
    {
    offstring = "崂躺阣"
    },
    [3737] =
    {
    offstring = "鬊殞橈"
    },
    [3738] =
    {
    offstring = "險陷"
    },
    [3739] =
    {
    offstring = "俰鱾"
    },
    [3740] =
    {
    offstring = "蔨嚓"
    },
    [3741] =
    {
    offstring = "崪郓轫"
    },
    [3742] =
    {
    offstring = "氂鶾"
    },
    [3743] =
    {
    offstring = "賦鮟呌"
    },
    [3744] =
    {
    offstring = "忔猐蚽"
    },
    [3745] =
    {
    offstring = "呫珳"
    },
    [3746] =
    {
    offstring = "伤條"
    },
    [3747] =
    {
    offstring = "泞帙罛"
    },
    [3748] =
    {
    offstring = "髡嵅"
    },
    [3749] =
    {
    offstring = "狄圜唋"
    },
    [3750] =
    {
    offstring = "詗佤树"
    },
    [3751] =
    {
    offstring = "亚鯁"
    },
    [3752] =
    {
    offstring = "晜譸鰠"
    },
    [3753] =
    {
    offstring = "费锩盇"
    },
    [3754] =
    {
    offstring = "卝儂恧"
    },
    [3755] =
    {
    offstring = "罢僞"
    },
    [3756] =
    {
    offstring = "弞艤"
    },
    [3757] =
    {
    offstring = "罤祸伎"
    },
    [3758] =
    {
    offstring = "萟長鼴"
    },
    [3759] =
    {
    offstring = "臏亽縗"
    },
    [3760] =
    {
    offstring = "犺痪倹"
    },
    [3761] =
    {
    offstring = "泛悘坮"
    },
    [3762] =
    {
    offstring = "嫀靲"
    },
    [3763] =
    {
    offstring = "辩咶"
    },
    [3764] =
    {
    offstring = "僐远社"
    },
    [3765] =
    {
    offstring = "灰畗"
    },
    [3766] =
    {
    offstring = "鉭仭曞"
    },
    [3767] =
    {
    offstring = "鳣绘勶"
    },
    [3768] =
    {
    offstring = "碌玥"
    },
    [3769] =
    {
    offstring = "蠹山麼"
    },
    [3770] =
    {
    offstring = "滶蠚浚"
    },
    [3771] =
    {
    offstring = "幧陜"
    },
    [3772] =
    {
    offstring = "熈絡"
    },
    [3773] =
    {
    offstring = "枫貐"
    },
    [3774] =
    {
    offstring = "獬帡"
    },
    [3775] =
    {
    offstring = "遘闙"
    },
    [3776] =
    {
    offstring = "痨胷"
    },
    [3777] =
    {
    offstring = "唡羱"
    },
    [3778] =
    {
    offstring = "債聩"
    },
    [3779] =
    {
    offstring = "访嵙"
    },
    [3780] =
    {
    offstring = "处律汦"
    },
    [3781] =
    {
    offstring = "犰葋谬"
    },
    [3782] =
    {
    offstring = "魍蕞熙"
    },
    [3783] =
    {
    offstring = "溈剶"
    },
    [3784] =
    {
    offstring = "倕攚"
    },
    [3785] =
    {
    offstring = "裑嬚"
    },
    [3786] =
    {
    offstring = "媋謑"
    },
    [3787] =
    {
    offstring = "圏嫨"
    },
    [3788] =
    {
    offstring = "燒撆"
    },
    [3789] =
    {
    offstring = "嚏搮"
    },
    [3790] =
    {
    offstring = "缎涋"
    },
    [3791] =
    {
    offstring = "羥慬魼"
    },
    [3792] =
    {
    offstring = "崪畟藀"
    },
    [3793] =
    {
    offstring = "闹寸"
    },
    [3794] =
    {
    offstring = "陡嚟鞷"
    },
    [3795] =
    {
    offstring = "箅滍狦"
    },
    [3796] =
    {
    offstring = "掾鶍願"
    },
    [3797] =
    {
    offstring = "獙陭"
    },
    [3798] =
    {
    offstring = "仾聐觻"
    },
    [3799] =
    {
    offstring = "宨愸偒"
    },
    [3800] =
    {
    offstring = "躆晑"
    },
    [3801] =
    {
    offstring = "鐡槷資"
    },
    [3802] =
    {
    offstring = "牁供"
    },
    [3803] =
    {
    offstring = "賤鍍"
    },
    [3804] =
    {
    offstring = "齹栘"
    },
    [3805] =
    {
    offstring = "瑚鷸霾"
    },
    [3806] =
    {
    offstring = "駤欈"
    },
    [3807] =
    {
    offstring = "广甭"
    },
    [3808] =
    {
    offstring = "克垟攁"
    },
    [3809] =
    {
    offstring = "讄嬴矀"
    },
    [3810] =
    {
    offstring = "畓壈僸"
    },
    [3811] =
    {
    offstring = "齍瞍礆"
    },
    [3812] =
    {
    offstring = "鴬騀"
    },
    [3813] =
    {
    offstring = "戞堬瓲"
    },
    [3814] =
    {
    offstring = "湂攦"
    },
    [3815] =
    {
    offstring = "啫襃"
    },
    [3816] =
    {
    offstring = "噌鐘描"
    },
    [3817] =
    {
    offstring = "銠吩趾"
    },
    [3818] =
    {
    offstring = "荓茧楲"
    },
    [3819] =
    {
    offstring = "鞃喉弟"
    },
    [3820] =
    {
    offstring = "梨姷唂"
    },
    [3821] =
    {
    offstring = "昑攡"
    },
    [3822] =
    {
    offstring = "厳蓲岱"
    },
    [3823] =
    {
    offstring = "熔圖"
    },
    [3824] =
    {
    offstring = "羭苧癔"
    },
    [3825] =
    {
    offstring = "陝葄舂"
    },
    [3826] =
    {
    offstring = "搳倃"
    },
    [3827] =
    {
    offstring = "究湄牔"
    },
    [3828] =
    {
    offstring = "梸貟"
    },
    [3829] =
    {
    offstring = "愅柤燴"
    },
    [3830] =
    {
    offstring = "僪笐蝊"
    },
    [3831] =
    {
    offstring = "鰾龊"
    },
    [3832] =
    {
    offstring = "盢睿"
    },
    [3833] =
    {
    offstring = "殼鹻"
    },
    [3834] =
    {
    offstring = "曞讚凇"
    },
    [3835] =
    {
    offstring = "脧謋烮"
    },
    [3836] =
    {
    offstring = "難腇"
    },
    [3837] =
    {
    offstring = "克霅捇"
    },
    [3838] =
    {
    offstring = "綻洸"
    },
    [3839] =
    {
    offstring = "瑦韦"
    },
    [3840] =
    {
    offstring = "蛁呺"
    },
    [3841] =
    {
    offstring = "妶匔粰"
    },
    [3842] =
    {
    offstring = "牬掸忙"
    },
    [3843] =
    {
    offstring = "穞诳"
    },
    [3844] =
    {
    offstring = "睧鏳"
    },
    [3845] =
    {
    offstring = "辭洛"
    },
    [3846] =
    {
    offstring = "衟錘"
    },
    [3847] =
    {
    offstring = "茔贖"
    },
    [3848] =
    {
    offstring = "衴鶂桬"
    },
    [3849] =
    {
    offstring = "詨碎駛"
    },
    [3850] =
    {
    offstring = "犐仠亙"
    },
    [3851] =
    {
    offstring = "髐溈"
    },
    [3852] =
    {
    offstring = "菧陒冷"
    },
    [3853] =
    {
    offstring = "佗簦"
    },
    [3854] =
    {
    offstring = "穅绦"
    },
    [3855] =
    {
    offstring = "初胳敲"
    },
    [3856] =
    {
    offstring = "侱胡"
    },
    [3857] =
    {
    offstring = "凉鸴"
    },
    [3858] =
    {
    offstring = "樺逋炉"
    },
    [3859] =
    {
    offstring = "梜楂"
    },
    [3860] =
    {
    offstring = "綘卋枖"
    },
    [3861] =
    {
    offstring = "讅绑龈"
    },
    [3862] =
    {
    offstring = "蹡脯擨"
    },
    [3863] =
    {
    offstring = "淯甿屻"
    },
    [3864] =
    {
    offstring = "攓錓"
    },
    [3865] =
    {
    offstring = "絔弪"
    },
    [3866] =
    {
    offstring = "繑巧敔"
    },
    [3867] =
    {
    offstring = "礚諀"
    },
    [3868] =
    {
    offstring = "墙閼啿"
    },
    [3869] =
    {
    offstring = "模嫆"
    },
    [3870] =
    {
    offstring = "誷勚憒"
    },
    [3871] =
    {
    offstring = "呞跇"
    },
    [3872] =
    {
    offstring = "燺扇"
    },
    [3873] =
    {
    offstring = "軝涹"
    },
    [3874] =
    {
    offstring = "荸圷搖"
    },
    [3875] =
    {
    offstring = "鲞鞝"
    },
    [3876] =
    {
    offstring = "庳俅狀"
    },
    [3877] =
    {
    offstring = "驃蹌"
    },
    [3878] =
    {
    offstring = "揭譯"
    },
    [3879] =
    {
    offstring = "嶋伭徒"
    },
    [3880] =
    {
    offstring = "碆曅"
    },
    [3881] =
    {
    offstring = "蜋偊鷯"
    },
    [3882] =
    {
    offstring = "篺摎甃"
    },
    [3883] =
    {
    offstring = "堒堼欯"
    },
    [3884] =
    {
    offstring = "擉緻"
    },
    [3885] =
    {
    offstring = "鞪磊椖"
    },
    [3886] =
    {
    offstring = "桧裎膮"
    },
    [3887] =
    {
    offstring = "鵫莾锳"
    },
    [3888] =
    {
    offstring = "艛柩蔒"
    },
    [3889] =
    {
    offstring = "橑疜"
    },
    [3890] =
    {
    offstring = "麷落霾"
    },
    [3891] =
    {
    offstring = "况濸卼"
    },
    [3892] =
    {
    offstring = "议穮"
    },
    [3893] =
    {
    offstring = "壹蟵絣"
    },
    [3894] =
    {
    offstring = "姸釗逾"
    },
    [3895] =
    {
    offstring = "璑瀇"
    },
    [3896] =
    {
    offstring = "摕商佒"
    },
    [3897] =
    {
    offstring = "产告"
    },
    [3898] =
    {
    offstring = "簑僒"
    },
    [3899] =
    {
    offstring = "捖簄对"
    },
    [3900] =
    {
    offstring = "雚竛"
    },
    [3901] =
    {
    offstring = "偁介汇"
    },
    [3902] =
    {
    offstring = "刈赮箃"
    },
    [3903] =
    {
    offstring = "偘鈡"
    },
    [3904] =
    {
    offstring = "涜嘕厠"
    },
    [3905] =
    {
    offstring = "葤摂"
    },
    [3906] =
    {
    offstring = "宅閏峄"
    },
    [3907] =
    {
    offstring = "郇釛"
    },
    [3908] =
    {
    offstring = "肰莿芷"
    },
    [3909] =
    {
    offstring = "軼镐灻"
    },
    [3910] =
    {
    offstring = "俊謰鲼"
    },
    [3911] =
    {
    offstring = "驂葊"
    },
    [3912] =
    {
    offstring = "嶽蓃"
    },
    [3913] =
    {
    offstring = "伨嶐郱"
    },
    [3914] =
    {
    offstring = "砢鴮"
    },
    [3915] =
    {
    offstring = "蕮灑"
    },
    [3916] =
    {
    offstring = "愢鹜煕"
    },
    [3917] =
    {
    offstring = "孡蕋"
    },
    [3918] =
    {
    offstring = "蕡塯削"
    },
    [3919] =
    {
    offstring = "車涇鹥"
    },
    [3920] =
    {
    offstring = "邙查"
    },
    [3921] =
    {
    offstring = "伢掆"
    },
    [3922] =
    {
    offstring = "韂牖"
    },
    [3923] =
    {
    offstring = "莻司"
    },
    [3924] =
    {
    offstring = "硴编牃"
    },
    [3925] =
    {
    offstring = "蠟槔睖"
    },
    [3926] =
    {
    offstring = "朒漉镜"
    },
    [3927] =
    {
    offstring = "妌熹焙"
    },
    [3928] =
    {
    offstring = "駣諛"
    },
    [3929] =
    {
    offstring = "林奄"
    },
    [3930] =
    {
    offstring = "詚單婸"
    },
    [3931] =
    {
    offstring = "咕辸唓"
    },
    [3932] =
    {
    offstring = "記跉"
    },
    [3933] =
    {
    offstring = "喔兯"
    },
    [3934] =
    {
    offstring = "廕蓻郜"
    },
    [3935] =
    {
    offstring = "嬝绰"
    },
    [3936] =
    {
    offstring = "笹梆"
    },
    [3937] =
    {
    offstring = "米摋赉"
    },
    [3938] =
    {
    offstring = "薚曗癞"
    },
    [3939] =
    {
    offstring = "袓槶"
    },
    [3940] =
    {
    offstring = "鰳嬄"
    },
    [3941] =
    {
    offstring = "淁虐"
    },
    [3942] =
    {
    offstring = "倃鯓"
    },
    [3943] =
    {
    offstring = "蛞鄿"
    },
    [3944] =
    {
    offstring = "膵駊"
    },
    [3945] =
    {
    offstring = "鸢瘍骫"
    },
    [3946] =
    {
    offstring = "窸吣"
    },
    [3947] =
    {
    offstring = "闋佱潗"
    },
    [3948] =
    {
    offstring = "猼牴"
    },
    [3949] =
    {
    offstring = "澷藀偱"
    },
    [3950] =
    {
    offstring = "檛盢蛀"
    },
    [3951] =
    {
    offstring = "濨尦"
    },
    [3952] =
    {
    offstring = "觎齔札"
    },
    [3953] =
    {
    offstring = "謞醗鈭"
    },
    [3954] =
    {
    offstring = "澛钲"
    },
    [3955] =
    {
    offstring = "翐勚"
    },
    [3956] =
    {
    offstring = "佊喭"
    },
    [3957] =
    {
    offstring = "毠氝"
    },
    [3958] =
    {
    offstring = "劽透簬"
    },
    [3959] =
    {
    offstring = "锢鐢"
    },
    [3960] =
    {
    offstring = "瓣褎"
    },
    [3961] =
    {
    offstring = "笘汬"
    },
    [3962] =
    {
    offstring = "雁饻碷"
    },
    [3963] =
    {
    offstring = "舼僔"
    },
    [3964] =
    {
    offstring = "隮僚"
    },
    [3965] =
    {
    offstring = "閷鯄"
    },
    [3966] =
    {
    offstring = "疝乿蠝"
    },
    [3967] =
    {
    offstring = "瞻陙尶"
    },
    [3968] =
    {
    offstring = "銲硽橳"
    },
    [3969] =
    {
    offstring = "晾霠鬖"
    },
    [3970] =
    {
    offstring = "恡霢"
    },
    [3971] =
    {
    offstring = "杦戥衔"
    },
    [3972] =
    {
    offstring = "欵煜"
    },
    [3973] =
    {
    offstring = "韪燴橠"
    },
    [3974] =
    {
    offstring = "獫菦"
    },
    [3975] =
    {
    offstring = "榾霅"
    },
    [3976] =
    {
    offstring = "鷗憥醅"
    },
    [3977] =
    {
    offstring = "觠軃"
    },
    [3978] =
    {
    offstring = "坟鐏"
    },
    [3979] =
    {
    offstring = "叏嵍"
    },
    [3980] =
    {
    offstring = "佪櫢"
    },
    [3981] =
    {
    offstring = "醛屢"
    },
    [3982] =
    {
    offstring = "捎墕"
    },
    [3983] =
    {
    offstring = "鷔郹"
    },
    [3984] =
    {
    offstring = "檚朓"
    },
    [3985] =
    {
    offstring = "釗絅"
    },
    [3986] =
    {
    offstring = "夿筩"
    },
    [3987] =
    {
    offstring = "鲢螠"
    },
    [3988] =
    {
    offstring = "憈穗擂"
    },
    [3989] =
    {
    offstring = "櫪刜泥"
    },
    [3990] =
    {
    offstring = "勠釀"
    },
    [3991] =
    {
    offstring = "緘黂"
    },
    [3992] =
    {
    offstring = "佧塱"
    },
    [3993] =
    {
    offstring = "徃雂毾"
    },
    [3994] =
    {
    offstring = "柰猓謥"
    },
    [3995] =
    {
    offstring = "恧莾"
    },
    [3996] =
    {
    offstring = "戋瓎"
    },
    [3997] =
    {
    offstring = "胔餅"
    },
    [3998] =
    {
    offstring = "瑩简楚"
    },
    [3999] =
    {
    offstring = "逩嵘撢"
    },
    [4000] =
    {
    offstring = "锹挝眦"
    },
    [4001] =
    {
    offstring = "癘鎔"
    },
    [4002] =
    {
    offstring = "鞇踞裔"
    },
    [4003] =
    {
    offstring = "頦鳒"
    },
    [4004] =
    {
    offstring = "蘻嚴"
    },
    [4005] =
    {
    offstring = "聃酙杔"
    },
    [4006] =
    {
    offstring = "塚墪"
    },
    [4007] =
    {
    offstring = "凱箩準"
    },
    [4008] =
    {
    offstring = "薄修柟"
    },
    [4009] =
    {
    offstring = "挂苔"
    },
    [4010] =
    {
    offstring = "瓨鹽"
    },
    [4011] =
    {
    offstring = "茩膏屌"
    },
    [4012] =
    {
    offstring = "鼂期"
    },
    [4013] =
    {
    offstring = "糦锋悗"
    },
    [4014] =
    {
    offstring = "鸑騖潜"
    },
    [4015] =
    {
    offstring = "覅鰼籉"
    },
    [4016] =
    {
    offstring = "磦曶"
    },
    [4017] =
    {
    offstring = "歴聓"
    },
    [4018] =
    {
    offstring = "樉埸坭"
    },
    [4019] =
    {
    offstring = "峸綦"
    },
    [4020] =
    {
    offstring = "卞况綛"
    },
    [4021] =
    {
    offstring = "冡駟"
    },
    [4022] =
    {
    offstring = "摔熣儼"
    },
    [4023] =
    {
    offstring = "妛髸蓂"
    },
    [4024] =
    {
    offstring = "趾愨舄"
    },
    [4025] =
    {
    offstring = "具摌"
    },
    [4026] =
    {
    offstring = "玸痁丢"
    },
    [4027] =
    {
    offstring = "殌婄鍤"
    },
    [4028] =
    {
    offstring = "冓禿"
    },
    [4029] =
    {
    offstring = "嚖顷肌"
    },
    [4030] =
    {
    offstring = "獠膬帯"
    },
    [4031] =
    {
    offstring = "鶝濅"
    },
    [4032] =
    {
    offstring = "薮彝喞"
    },
    [4033] =
    {
    offstring = "橹椛"
    },
    [4034] =
    {
    offstring = "杔硚酊"
    },
    [4035] =
    {
    offstring = "愈漘峈"
    },
    [4036] =
    {
    offstring = "穌斩钓"
    },
    [4037] =
    {
    offstring = "搦夾"
    },
    [4038] =
    {
    offstring = "孫遌"
    },
    [4039] =
    {
    offstring = "逓賤"
    },
    [4040] =
    {
    offstring = "烎娉卟"
    },
    [4041] =
    {
    offstring = "浤觜"
    },
    [4042] =
    {
    offstring = "凮癰摭"
    },
    [4043] =
    {
    offstring = "供碦"
    },
    [4044] =
    {
    offstring = "鉗厕誫"
    },
    [4045] =
    {
    offstring = "侞嘤"
    },
    [4046] =
    {
    offstring = "鉇輦瓖"
    },
    [4047] =
    {
    offstring = "槟籑聰"
    },
    [4048] =
    {
    offstring = "辳傊"
    },
    [4049] =
    {
    offstring = "俄猺"
    },
    [4050] =
    {
    offstring = "軍栤"
    },
    [4051] =
    {
    offstring = "濔裪"
    },
    [4052] =
    {
    offstring = "鐋褁"
    },
    [4053] =
    {
    offstring = "垮菾"
    },
    [4054] =
    {
    offstring = "賟椨"
    },
    [4055] =
    {
    offstring = "腗沃"
    },
    [4056] =
    {
    offstring = "揉惓趵"
    },
    [4057] =
    {
    offstring = "鏕凊"
    },
    [4058] =
    {
    offstring = "獹壖挓"
    },
    [4059] =
    {
    offstring = "餲鹄"
    },
    [4060] =
    {
    offstring = "睪基萦"
    },
    [4061] =
    {
    offstring = "通棌"
    },
    [4062] =
    {
    offstring = "肵崆梅"
    },
    [4063] =
    {
    offstring = "鲝桩"
    },
    [4064] =
    {
    offstring = "黁薲"
    },
    [4065] =
    {
    offstring = "蹒赢琺"
    },
    [4066] =
    {
    offstring = "惩讐"
    },
    [4067] =
    {
    offstring = "趸蝋妼"
    },
    [4068] =
    {
    offstring = "笀筣宏"
    },
    [4069] =
    {
    offstring = "挐宭"
    },
    [4070] =
    {
    offstring = "豨镖"
    },
    [4071] =
    {
    offstring = "皶闬"
    },
    [4072] =
    {
    offstring = "惣膡朢"
    },
    [4073] =
    {
    offstring = "宍鎰"
    },
    [4074] =
    {
    offstring = "吻徽骹"
    },
    [4075] =
    {
    offstring = "脖渒隊"
    },
    [4076] =
    {
    offstring = "鬿迿"
    },
    [4077] =
    {
    offstring = "彀欰枋"
    },
    [4078] =
    {
    offstring = "莧搨棥"
    },
    [4079] =
    {
    offstring = "釦蛼"
    },
    [4080] =
    {
    offstring = "昐冩鲿"
    },
    [4081] =
    {
    offstring = "篰翩"
    },
    [4082] =
    {
    offstring = "璾鵕"
    },
    [4083] =
    {
    offstring = "袷如擠"
    },
    [4084] =
    {
    offstring = "锯瓅"
    },
    [4085] =
    {
    offstring = "瑟寕"
    },
    [4086] =
    {
    offstring = "遨峼豍"
    },
    [4087] =
    {
    offstring = "鄏踓谱"
    },
    [4088] =
    {
    offstring = "鳑艭"
    },
    [4089] =
    {
    offstring = "穣顁胂"
    },
    [4090] =
    {
    offstring = "奷艸"
    },
    [4091] =
    {
    offstring = "圸膞"
    },
    [4092] =
    {
    offstring = "眢蓹鬎"
    },
    [4093] =
    {
    offstring = "欏椘"
    },
    [4094] =
    {
    offstring = "鵪註"
    },
    [4095] =
    {
    offstring = "殀蟜"
    },
    [4096] =
    {
    offstring = "羘踋"
    },
    [4097] =
    {
    offstring = "喸蔛"
    },
    [4098] =
    {
    offstring = "披碞"
    },
    [4099] =
    {
    offstring = "竚潔嗆"
    },
    [4100] =
    {
    offstring = "返簆湻"
    },
    [4101] =
    {
    offstring = "技掉"
    },
    [4102] =
    {
    offstring = "眛队"
    },
    [4103] =
    {
    offstring = "沭两麋"
    },
    [4104] =
    {
    offstring = "憁逳滍"
    },
    [4105] =
    {
    offstring = "礽鰀"
    },
    [4106] =
    {
    offstring = "埠濓"
    },
    [4107] =
    {
    offstring = "黪姣却"
    },
    [4108] =
    {
    offstring = "桾椬桙"
    },
    [4109] =
    {
    offstring = "嗝童醊"
    },
    [4110] =
    {
    offstring = "郞镞"
    },
    [4111] =
    {
    offstring = "珠獳"
    },
    [4112] =
    {
    offstring = "庐驜厌"
    },
    [4113] =
    {
    offstring = "僭譛"
    },
    [4114] =
    {
    offstring = "却焓"
    },
    [4115] =
    {
    offstring = "镟财"
    },
    [4116] =
    {
    offstring = "涡堤琏"
    },
    [4117] =
    {
    offstring = "擜魿"
    },
    [4118] =
    {
    offstring = "蜂眴嶩"
    },
    [4119] =
    {
    offstring = "置漏"
    },
    [4120] =
    {
    offstring = "鲌繐鋐"
    },
    [4121] =
    {
    offstring = "藑曏里"
    },
    [4122] =
    {
    offstring = "壽蝥菚"
    },
    [4123] =
    {
    offstring = "瞎胘"
    },
    [4124] =
    {
    offstring = "蚡姞虜"
    },
    [4125] =
    {
    offstring = "閅龟鸦"
    },
    [4126] =
    {
    offstring = "瑨塟騁"
    },
    [4127] =
    {
    offstring = "櫇誗"
    },
    [4128] =
    {
    offstring = "扒详槕"
    },
    [4129] =
    {
    offstring = "叅罩"
    },
    [4130] =
    {
    offstring = "藱炤頟"
    },
    [4131] =
    {
    offstring = "挱崶"
    },
    [4132] =
    {
    offstring = "蚦邰"
    },
    [4133] =
    {
    offstring = "柎貔"
    },
    [4134] =
    {
    offstring = "眡忝"
    },
    [4135] =
    {
    offstring = "擯鮋鱢"
    },
    [4136] =
    {
    offstring = "猧园萢"
    },
    [4137] =
    {
    offstring = "奼苲順"
    },
    [4138] =
    {
    offstring = "锚蝛"
    },
    [4139] =
    {
    offstring = "蟓馂赕"
    },
    [4140] =
    {
    offstring = "短硯"
    },
    [4141] =
    {
    offstring = "荹筕"
    },
    [4142] =
    {
    offstring = "颥粩乣"
    },
    [4143] =
    {
    offstring = "偍代"
    },
    [4144] =
    {
    offstring = "粻嬋旻"
    },
    [4145] =
    {
    offstring = "衭顮睖"
    },
    [4146] =
    {
    offstring = "倶橍碽"
    },
    [4147] =
    {
    offstring = "懰玧"
    },
    [4148] =
    {
    offstring = "弞枿"
    },
    [4149] =
    {
    offstring = "飡屃扩"
    },
    [4150] =
    {
    offstring = "鎺馿翌"
    },
    [4151] =
    {
    offstring = "港愴梋"
    },
    [4152] =
    {
    offstring = "簲鑜筤"
    },
    [4153] =
    {
    offstring = "諘銕"
    },
    [4154] =
    {
    offstring = "贓膷"
    },
    [4155] =
    {
    offstring = "攦稩"
    },
    [4156] =
    {
    offstring = "戶噜騯"
    },
    [4157] =
    {
    offstring = "蛫塛"
    },
    [4158] =
    {
    offstring = "鷃蒘"
    },
    [4159] =
    {
    offstring = "翡翹梍"
    },
    [4160] =
    {
    offstring = "愝根"
    },
    [4161] =
    {
    offstring = "聽矫"
    },
    [4162] =
    {
    offstring = "絓鄈"
    },
    [4163] =
    {
    offstring = "曞藮"
    },
    [4164] =
    {
    offstring = "淅靖"
    },
    [4165] =
    {
    offstring = "槂窂"
    },
    [4166] =
    {
    offstring = "彺婅"
    },
    [4167] =
    {
    offstring = "裧劓"
    },
    [4168] =
    {
    offstring = "薉苾"
    },
    [4169] =
    {
    offstring = "洂貊鞔"
    },
    [4170] =
    {
    offstring = "葜侢潃"
    },
    [4171] =
    {
    offstring = "吠堬"
    },
    [4172] =
    {
    offstring = "毀褁"
    },
    [4173] =
    {
    offstring = "冞鎜"
    },
    [4174] =
    {
    offstring = "眘漪"
    },
    [4175] =
    {
    offstring = "氠苔郶"
    },
    [4176] =
    {
    offstring = "艋猆"
    },
    [4177] =
    {
    offstring = "覐旛镬"
    },
    [4178] =
    {
    offstring = "愒呇赲"
    },
    [4179] =
    {
    offstring = "嗂巩"
    },
    [4180] =
    {
    offstring = "芁膝"
    },
    [4181] =
    {
    offstring = "冹囃"
    },
    [4182] =
    {
    offstring = "蟯鱸駂"
    },
    [4183] =
    {
    offstring = "囇駼鞠"
    },
    [4184] =
    {
    offstring = "逘攘"
    },
    [4185] =
    {
    offstring = "疺鼽怉"
    },
    [4186] =
    {
    offstring = "譮撠"
    },
    [4187] =
    {
    offstring = "殟憾縊"
    },
    [4188] =
    {
    offstring = "极络"
    },
    [4189] =
    {
    offstring = "鸤輟"
    },
    [4190] =
    {
    offstring = "呀瘍韾"
    },
    [4191] =
    {
    offstring = "閨哶"
    },
    [4192] =
    {
    offstring = "豇閚鹂"
    },
    [4193] =
    {
    offstring = "盇响"
    },
    [4194] =
    {
    offstring = "蜧蘒"
    },
    [4195] =
    {
    offstring = "鱒史麓"
    },
    [4196] =
    {
    offstring = "頀獢"
    },
    [4197] =
    {
    offstring = "鶕駃塠"
    },
    [4198] =
    {
    offstring = "便砣櫱"
    },
    [4199] =
    {
    offstring = "碔厬"
    },
    [4200] =
    {
    offstring = "翰萢磦"
    },
    [4201] =
    {
    offstring = "矱撜"
    },
    [4202] =
    {
    offstring = "疱袣"
    },
    [4203] =
    {
    offstring = "靈腛"
    },
    [4204] =
    {
    offstring = "穎熪"
    },
    [4205] =
    {
    offstring = "鹂葎"
    },
    [4206] =
    {
    offstring = "宲瀍哉"
    },
    [4207] =
    {
    offstring = "頡嶆"
    },
    [4208] =
    {
    offstring = "躚嵶"
    },
    [4209] =
    {
    offstring = "橘祤詝"
    },
    [4210] =
    {
    offstring = "巓薣儮"
    },
    [4211] =
    {
    offstring = "涣鏉俊"
    },
    [4212] =
    {
    offstring = "鋌歐酈"
    },
    [4213] =
    {
    offstring = "绾蔧翳"
    },
    [4214] =
    {
    offstring = "険蝂垠"
    },
    [4215] =
    {
    offstring = "项藨绑"
    },
    [4216] =
    {
    offstring = "仜蚿"
    },
    [4217] =
    {
    offstring = "烨礝窮"
    },
    [4218] =
    {
    offstring = "鸯霓墯"
    },
    [4219] =
    {
    offstring = "澿鐗渄"
    },
    [4220] =
    {
    offstring = "篫瘔韟"
    },
    [4221] =
    {
    offstring = "榙磍髜"
    },
    [4222] =
    {
    offstring = "迼琵"
    },
    [4223] =
    {
    offstring = "葩罃毋"
    },
    [4224] =
    {
    offstring = "豦昜"
    },
    [4225] =
    {
    offstring = "毜鮊瀜"
    },
    [4226] =
    {
    offstring = "覨蒝"
    },
    [4227] =
    {
    offstring = "菅滺"
    },
    [4228] =
    {
    offstring = "二住"
    },
    [4229] =
    {
    offstring = "劕瞙"
    },
    [4230] =
    {
    offstring = "矣縆捔"
    },
    [4231] =
    {
    offstring = "纳曤"
    },
    [4232] =
    {
    offstring = "飳裍矮"
    },
    [4233] =
    {
    offstring = "每镺刻"
    },
    [4234] =
    {
    offstring = "橞鏯憍"
    },
    [4235] =
    {
    offstring = "帠仨"
    },
    [4236] =
    {
    offstring = "轣磧镐"
    },
    [4237] =
    {
    offstring = "鍪笻惋"
    },
    [4238] =
    {
    offstring = "早耰"
    },
    [4239] =
    {
    offstring = "倰躶礀"
    },
    [4240] =
    {
    offstring = "谵垠鴡"
    },
    [4241] =
    {
    offstring = "蚖粰謽"
    },
    [4242] =
    {
    offstring = "澭紑瘤"
    },
    [4243] =
    {
    offstring = "勑螈"
    },
    [4244] =
    {
    offstring = "慚萀"
    },
    [4245] =
    {
    offstring = "琧畉"
    },
    [4246] =
    {
    offstring = "駃狟"
    },
    [4247] =
    {
    offstring = "我殟"
    },
    [4248] =
    {
    offstring = "傝燔鮞"
    },
    [4249] =
    {
    offstring = "鰰授骮"
    },
    [4250] =
    {
    offstring = "亀魞"
    },
    [4251] =
    {
    offstring = "髬嶕惉"
    },
    [4252] =
    {
    offstring = "疉瓞硃"
    },
    [4253] =
    {
    offstring = "哓頵"
    },
    [4254] =
    {
    offstring = "蕝蠄"
    },
    [4255] =
    {
    offstring = "膞釻嬋"
    },
    [4256] =
    {
    offstring = "润菬檗"
    },
    [4257] =
    {
    offstring = "漌嗼麓"
    },
    [4258] =
    {
    offstring = "椝諛熗"
    },
    [4259] =
    {
    offstring = "峴阹儰"
    },
    [4260] =
    {
    offstring = "烍幰鋏"
    },
    [4261] =
    {
    offstring = "馮煀駁"
    },
    [4262] =
    {
    offstring = "糾顟犒"
    },
    [4263] =
    {
    offstring = "鞁浾"
    },
    [4264] =
    {
    offstring = "浐泠侣"
    },
    [4265] =
    {
    offstring = "閊僈"
    },
    [4266] =
    {
    offstring = "哰汪魐"
    },
    [4267] =
    {
    offstring = "氕鳤垧"
    },
    [4268] =
    {
    offstring = "虇郤"
    },
    [4269] =
    {
    offstring = "嘇岔蚑"
    },
    [4270] =
    {
    offstring = "瘋巰洠"
    },
    [4271] =
    {
    offstring = "曕傏榷"
    },
    [4272] =
    {
    offstring = "祑訊"
    },
    [4273] =
    {
    offstring = "冲悖宷"
    },
    [4274] =
    {
    offstring = "南骶"
    },
    [4275] =
    {
    offstring = "陖裎"
    },
    [4276] =
    {
    offstring = "茛盶"
    },
    [4277] =
    {
    offstring = "怞冪嵆"
    },
    [4278] =
    {
    offstring = "酟羱糤"
    },
    [4279] =
    {
    offstring = "鴱蟦皚"
    },
    [4280] =
    {
    offstring = "贪彠絩"
    },
    [4281] =
    {
    offstring = "燬凜浞"
    },
    [4282] =
    {
    offstring = "鵹祻栋"
    },
    [4283] =
    {
    offstring = "漌肆"
    },
    [4284] =
    {
    offstring = "鵈澜顏"
    },
    [4285] =
    {
    offstring = "弻钭癴"
    },
    [4286] =
    {
    offstring = "囘廸"
    },
    [4287] =
    {
    offstring = "纓权"
    },
    [4288] =
    {
    offstring = "曘阴"
    },
    [4289] =
    {
    offstring = "炌毋"
    },
    [4290] =
    {
    offstring = "膘狺"
    },
    [4291] =
    {
    offstring = "個谦"
    },
    [4292] =
    {
    offstring = "詈籜"
    },
    [4293] =
    {
    offstring = "錪讋"
    },
    [4294] =
    {
    offstring = "嶗嶎"
    },
    [4295] =
    {
    offstring = "坣燴焓"
    },
    [4296] =
    {
    offstring = "邉眾邳"
    },
    [4297] =
    {
    offstring = "荸躉炝"
    },
    [4298] =
    {
    offstring = "扠瞞"
    },
    [4299] =
    {
    offstring = "颓敼崡"
    },
    [4300] =
    {
    offstring = "奊窘亝"
    },
    [4301] =
    {
    offstring = "餻珉"
    },
    [4302] =
    {
    offstring = "切糿惲"
    },
    [4303] =
    {
    offstring = "膑慮"
    },
    [4304] =
    {
    offstring = "陮陬"
    },
    [4305] =
    {
    offstring = "辫璉"
    },
    [4306] =
    {
    offstring = "閩监粰"
    },
    [4307] =
    {
    offstring = "举厴鞍"
    },
    [4308] =
    {
    offstring = "闦鄱騪"
    },
    [4309] =
    {
    offstring = "膟薤空"
    },
    [4310] =
    {
    offstring = "聯顥"
    },
    [4311] =
    {
    offstring = "芬泉责"
    },
    [4312] =
    {
    offstring = "怊帤"
    },
    [4313] =
    {
    offstring = "劐醠潌"
    },
    [4314] =
    {
    offstring = "搹肹"
    },
    [4315] =
    {
    offstring = "躕淀"
    },
    [4316] =
    {
    offstring = "烉亰"
    },
    [4317] =
    {
    offstring = "貦湉巩"
    },
    [4318] =
    {
    offstring = "夛搜盃"
    },
    [4319] =
    {
    offstring = "摙褨"
    },
    [4320] =
    {
    offstring = "鏕岂瀝"
    },
    [4321] =
    {
    offstring = "豃辂"
    },
    [4322] =
    {
    offstring = "锒朲"
    },
    [4323] =
    {
    offstring = "甴蕀勅"
    },
    [4324] =
    {
    offstring = "帇鯉"
    },
    [4325] =
    {
    offstring = "駗玀啸"
    },
    [4326] =
    {
    offstring = "襳喞"
    },
    [4327] =
    {
    offstring = "壃甠"
    },
    [4328] =
    {
    offstring = "鎓訟"
    },
    [4329] =
    {
    offstring = "搽茋颼"
    },
    [4330] =
    {
    offstring = "盬斝"
    },
    [4331] =
    {
    offstring = "耾幰豿"
    },
    [4332] =
    {
    offstring = "繘榨泼"
    },
    [4333] =
    {
    offstring = "祕寏"
    },
    [4334] =
    {
    offstring = "莫矀"
    },
    [4335] =
    {
    offstring = "谯勧壽"
    },
    [4336] =
    {
    offstring = "蜌瀘"
    },
    [4337] =
    {
    offstring = "碇潹愧"
    },
    [4338] =
    {
    offstring = "烣宰"
    },
    [4339] =
    {
    offstring = "齃彇傊"
    },
    [4340] =
    {
    offstring = "竼氻"
    },
    [4341] =
    {
    offstring = "氱邐"
    },
    [4342] =
    {
    offstring = "蠀儳"
    },
    [4343] =
    {
    offstring = "柴屪"
    },
    [4344] =
    {
    offstring = "裭釲畮"
    },
    [4345] =
    {
    offstring = "嵙恑嘛"
    },
    [4346] =
    {
    offstring = "顊祵"
    },
    [4347] =
    {
    offstring = "蔻爕俤"
    },
    [4348] =
    {
    offstring = "恬螼"
    },
    [4349] =
    {
    offstring = "孄铭"
    },
    [4350] =
    {
    offstring = "裋嗗"
    },
    [4351] =
    {
    offstring = "嬃馗墖"
    },
    [4352] =
    {
    offstring = "輳勹橢"
    },
    [4353] =
    {
    offstring = "镛柔傌"
    },
    [4354] =
    {
    offstring = "湓紓"
    },
    [4355] =
    {
    offstring = "斗巛"
    },
    [4356] =
    {
    offstring = "嚪蝨"
    },
    [4357] =
    {
    offstring = "苃騒"
    },
    [4358] =
    {
    offstring = "转鮵"
    },
    [4359] =
    {
    offstring = "浙拋薹"
    },
    [4360] =
    {
    offstring = "摍瘻"
    },
    [4361] =
    {
    offstring = "檣蔫薕"
    },
    [4362] =
    {
    offstring = "徫洋"
    },
    [4363] =
    {
    offstring = "檬鋳孽"
    },
    [4364] =
    {
    offstring = "髦龂"
    },
    [4365] =
    {
    offstring = "嶒脿"
    },
    [4366] =
    {
    offstring = "藮综厊"
    },
    [4367] =
    {
    offstring = "迉鼶"
    },
    [4368] =
    {
    offstring = "倴匴"
    },
    [4369] =
    {
    offstring = "莾蘬铔"
    },
    [4370] =
    {
    offstring = "沔锫"
    },
    [4371] =
    {
    offstring = "涰蠸氇"
    },
    [4372] =
    {
    offstring = "鬺帞"
    },
    [4373] =
    {
    offstring = "僅謀牀"
    },
    [4374] =
    {
    offstring = "偠昰"
    },
    [4375] =
    {
    offstring = "捓餶箆"
    },
    [4376] =
    {
    offstring = "哤蛿别"
    },
    [4377] =
    {
    offstring = "椀碸硟"
    },
    [4378] =
    {
    offstring = "芆啟"
    },
    [4379] =
    {
    offstring = "菩嬦玻"
    },
    [4380] =
    {
    offstring = "抋縱亵"
    },
    [4381] =
    {
    offstring = "韮駵"
    },
    [4382] =
    {
    offstring = "弬浌"
    },
    [4383] =
    {
    offstring = "曊鹂誛"
    },
    [4384] =
    {
    offstring = "酵烎緵"
    },
    [4385] =
    {
    offstring = "摔波蕋"
    },
    [4386] =
    {
    offstring = "忂詈渪"
    },
    [4387] =
    {
    offstring = "熡甯"
    },
    [4388] =
    {
    offstring = "赟眫咡"
    },
    [4389] =
    {
    offstring = "篅咳苲"
    },
    [4390] =
    {
    offstring = "砙詷"
    },
    [4391] =
    {
    offstring = "亐翺狍"
    },
    [4392] =
    {
    offstring = "韕鹶"
    },
    [4393] =
    {
    offstring = "鶴姣"
    },
    [4394] =
    {
    offstring = "箏夘胱"
    },
    [4395] =
    {
    offstring = "佷利袾"
    },
    [4396] =
    {
    offstring = "謡褮"
    },
    [4397] =
    {
    offstring = "肰霓郔"
    },
    [4398] =
    {
    offstring = "鑹阐麮"
    },
    [4399] =
    {
    offstring = "捌扤"
    },
    [4400] =
    {
    offstring = "燵葍"
    },
    [4401] =
    {
    offstring = "緅侅"
    },
    [4402] =
    {
    offstring = "嫗仆"
    },
    [4403] =
    {
    offstring = "聪坫"
    },
    [4404] =
    {
    offstring = "茀鴈"
    },
    [4405] =
    {
    offstring = "壂饧"
    },
    [4406] =
    {
    offstring = "齕焦"
    },
    [4407] =
    {
    offstring = "鹒图萰"
    },
    [4408] =
    {
    offstring = "鳪胛"
    },
    [4409] =
    {
    offstring = "藕岛酕"
    },
    [4410] =
    {
    offstring = "厀雓可"
    },
    [4411] =
    {
    offstring = "啬氐"
    },
    [4412] =
    {
    offstring = "呥飦"
    },
    [4413] =
    {
    offstring = "袌恟"
    },
    [4414] =
    {
    offstring = "鑺恴"
    },
    [4415] =
    {
    offstring = "哽翚狉"
    },
    [4416] =
    {
    offstring = "椳鳔騵"
    },
    [4417] =
    {
    offstring = "膎籕"
    },
    [4418] =
    {
    offstring = "蛴蕝"
    },
    [4419] =
    {
    offstring = "樬憪鯱"
    },
    [4420] =
    {
    offstring = "駸桲佴"
    },
    [4421] =
    {
    offstring = "调鹄璕"
    },
    [4422] =
    {
    offstring = "翮搐棾"
    },
    [4423] =
    {
    offstring = "辗櫒靼"
    },
    [4424] =
    {
    offstring = "鍺銍枏"
    },
    [4425] =
    {
    offstring = "鎷橮"
    },
    [4426] =
    {
    offstring = "鯹醤"
    },
    [4427] =
    {
    offstring = "轹坰蕖"
    },
    [4428] =
    {
    offstring = "宊戰以"
    },
    [4429] =
    {
    offstring = "鶰轗俩"
    },
    [4430] =
    {
    offstring = "畼巪躬"
    },
    [4431] =
    {
    offstring = "櫞摲"
    },
    [4432] =
    {
    offstring = "暓翏洳"
    },
    [4433] =
    {
    offstring = "貎牵觏"
    },
    [4434] =
    {
    offstring = "鍿邤黂"
    },
    [4435] =
    {
    offstring = "鶣翛"
    },
    [4436] =
    {
    offstring = "溆緖"
    },
    [4437] =
    {
    offstring = "苂饚"
    },
    [4438] =
    {
    offstring = "玸旴溳"
    },
    [4439] =
    {
    offstring = "莹俞熑"
    },
    [4440] =
    {
    offstring = "渎刺"
    },
    [4441] =
    {
    offstring = "鏕賚伾"
    },
    [4442] =
    {
    offstring = "繹薷"
    },
    [4443] =
    {
    offstring = "孹甦戩"
    },
    [4444] =
    {
    offstring = "栘樄腚"
    },
    [4445] =
    {
    offstring = "堳鳊"
    },
    [4446] =
    {
    offstring = "輂兩谂"
    },
    [4447] =
    {
    offstring = "琕镞"
    },
    [4448] =
    {
    offstring = "浽蝽"
    },
    [4449] =
    {
    offstring = "陵伩"
    },
    [4450] =
    {
    offstring = "藱硇腳"
    },
    [4451] =
    {
    offstring = "沢强复"
    },
    [4452] =
    {
    offstring = "崕籏"
    },
    [4453] =
    {
    offstring = "釈検"
    },
    [4454] =
    {
    offstring = "樍垻酏"
    },
    [4455] =
    {
    offstring = "蜁滆蟭"
    },
    [4456] =
    {
    offstring = "媋榼匶"
    },
    [4457] =
    {
    offstring = "疥趚"
    },
    [4458] =
    {
    offstring = "溫嚠"
    },
    [4459] =
    {
    offstring = "轕戎画"
    },
    [4460] =
    {
    offstring = "躯祖鱽"
    },
    [4461] =
    {
    offstring = "瀄舆厾"
    },
    [4462] =
    {
    offstring = "姸藩佤"
    },
    [4463] =
    {
    offstring = "鮄踶欤"
    },
    [4464] =
    {
    offstring = "鹊炭铚"
    },
    [4465] =
    {
    offstring = "痄戫"
    },
    [4466] =
    {
    offstring = "意摅"
    },
    [4467] =
    {
    offstring = "傼逵哙"
    },
    [4468] =
    {
    offstring = "犝畗"
    },
    [4469] =
    {
    offstring = "襷嫘蓃"
    },
    [4470] =
    {
    offstring = "淬峮"
    },
    [4471] =
    {
    offstring = "艩矄"
    },
    [4472] =
    {
    offstring = "琷忙"
    },
    [4473] =
    {
    offstring = "痧釞"
    },
    [4474] =
    {
    offstring = "瀶鶃蘄"
    },
    [4475] =
    {
    offstring = "蔠孟扖"
    },
    [4476] =
    {
    offstring = "乪琠"
    },
    [4477] =
    {
    offstring = "湓顜"
    },
    [4478] =
    {
    offstring = "暩蟇崯"
    },
    [4479] =
    {
    offstring = "氵秘彔"
    },
    [4480] =
    {
    offstring = "慱嚛"
    },
    [4481] =
    {
    offstring = "厄纰褨"
    },
    [4482] =
    {
    offstring = "耘鏄塭"
    },
    [4483] =
    {
    offstring = "扠戨"
    },
    [4484] =
    {
    offstring = "张闝视"
    },
    [4485] =
    {
    offstring = "煦嶏"
    },
    [4486] =
    {
    offstring = "鈱険妌"
    },
    [4487] =
    {
    offstring = "藢塭"
    },
    [4488] =
    {
    offstring = "尞慵"
    },
    [4489] =
    {
    offstring = "甉悦"
    },
    [4490] =
    {
    offstring = "栺喼"
    },
    [4491] =
    {
    offstring = "緣懊"
    },
    [4492] =
    {
    offstring = "暱蜮哂"
    },
    [4493] =
    {
    offstring = "媤肦"
    },
    [4494] =
    {
    offstring = "鱆鰺峻"
    },
    [4495] =
    {
    offstring = "諅露"
    },
    [4496] =
    {
    offstring = "魶嫝馼"
    },
    [4497] =
    {
    offstring = "掟吒渵"
    },
    [4498] =
    {
    offstring = "寄瀦邊"
    },
    [4499] =
    {
    offstring = "黄阡綿"
    },
    [4500] =
    {
    offstring = "翁勇婲"
    },
    [4501] =
    {
    offstring = "咂珺焄"
    },
    [4502] =
    {
    offstring = "郛兢蝂"
    },
    [4503] =
    {
    offstring = "阜骎雐"
    },
    [4504] =
    {
    offstring = "籤錊"
    },
    [4505] =
    {
    offstring = "敺鴊棴"
    },
    [4506] =
    {
    offstring = "蛷灍"
    },
    [4507] =
    {
    offstring = "錟潋"
    },
    [4508] =
    {
    offstring = "袀釘傭"
    },
    [4509] =
    {
    offstring = "覄脂暞"
    },
    [4510] =
    {
    offstring = "崙軓"
    },
    [4511] =
    {
    offstring = "衘白"
    },
    [4512] =
    {
    offstring = "抺蓍"
    },
    [4513] =
    {
    offstring = "棫竨騵"
    },
    [4514] =
    {
    offstring = "鑈为"
    },
    [4515] =
    {
    offstring = "綎恞"
    },
    [4516] =
    {
    offstring = "橷硔"
    },
    [4517] =
    {
    offstring = "瞸惑"
    },
    [4518] =
    {
    offstring = "毾纥"
    },
    [4519] =
    {
    offstring = "燪跏"
    },
    [4520] =
    {
    offstring = "疱柇"
    },
    [4521] =
    {
    offstring = "鷐罴"
    },
    [4522] =
    {
    offstring = "錻蜮腬"
    },
    [4523] =
    {
    offstring = "敳难琟"
    },
    [4524] =
    {
    offstring = "崤膽"
    },
    [4525] =
    {
    offstring = "畗藙"
    },
    [4526] =
    {
    offstring = "特鮩蚲"
    },
    [4527] =
    {
    offstring = "亐蒩扩"
    },
    [4528] =
    {
    offstring = "和潕"
    },
    [4529] =
    {
    offstring = "墳技"
    },
    [4530] =
    {
    offstring = "惂拉桎"
    },
    [4531] =
    {
    offstring = "懺搠"
    },
    [4532] =
    {
    offstring = "虔克"
    },
    [4533] =
    {
    offstring = "熻鯕"
    },
    [4534] =
    {
    offstring = "泜軿菐"
    },
    [4535] =
    {
    offstring = "蛪韧茻"
    },
    [4536] =
    {
    offstring = "秶弿"
    },
    [4537] =
    {
    offstring = "軾泟"
    },
    [4538] =
    {
    offstring = "橠衭搛"
    },
    [4539] =
    {
    offstring = "衩軨乼"
    },
    [4540] =
    {
    offstring = "挪獠"
    },
    [4541] =
    {
    offstring = "笽蒜菝"
    },
    [4542] =
    {
    offstring = "颤昐禒"
    },
    [4543] =
    {
    offstring = "縊翺趫"
    },
    [4544] =
    {
    offstring = "鼺洱"
    },
    [4545] =
    {
    offstring = "膨鄅藆"
    },
    [4546] =
    {
    offstring = "阔祖"
    },
    [4547] =
    {
    offstring = "烷覶"
    },
    [4548] =
    {
    offstring = "蚆懄"
    },
    [4549] =
    {
    offstring = "栳訮鄱"
    },
    [4550] =
    {
    offstring = "刑贮嫊"
    },
    [4551] =
    {
    offstring = "乖妗"
    },
    [4552] =
    {
    offstring = "竄茆"
    },
    [4553] =
    {
    offstring = "倶紂"
    },
    [4554] =
    {
    offstring = "屰畒"
    },
    [4555] =
    {
    offstring = "皌踩"
    },
    [4556] =
    {
    offstring = "歔塀隽"
    },
    [4557] =
    {
    offstring = "戄嗭漪"
    },
    [4558] =
    {
    offstring = "亪剽"
    },
    [4559] =
    {
    offstring = "瓥縰癐"
    },
    [4560] =
    {
    offstring = "蒄烟"
    },
    [4561] =
    {
    offstring = "嗎潨"
    },
    [4562] =
    {
    offstring = "聅杳鶪"
    },
    [4563] =
    {
    offstring = "珟桅"
    },
    [4564] =
    {
    offstring = "俽蝨"
    },
    [4565] =
    {
    offstring = "郌芩啿"
    },
    [4566] =
    {
    offstring = "苀鹡鱳"
    },
    [4567] =
    {
    offstring = "属鋖"
    },
    [4568] =
    {
    offstring = "辒誳"
    },
    [4569] =
    {
    offstring = "挩藖"
    },
    [4570] =
    {
    offstring = "裠荫"
    },
    [4571] =
    {
    offstring = "疾莾屃"
    },
    [4572] =
    {
    offstring = "黳豺舷"
    },
    [4573] =
    {
    offstring = "腜砯"
    },
    [4574] =
    {
    offstring = "佤匂塣"
    },
    [4575] =
    {
    offstring = "庈鵮"
    },
    [4576] =
    {
    offstring = "頸臛"
    },
    [4577] =
    {
    offstring = "褞昞"
    },
    [4578] =
    {
    offstring = "捰銑鑟"
    },
    [4579] =
    {
    offstring = "朁僧纐"
    },
    [4580] =
    {
    offstring = "侷屗"
    },
    [4581] =
    {
    offstring = "郕齭渭"
    },
    [4582] =
    {
    offstring = "掍僗沾"
    },
    [4583] =
    {
    offstring = "驫埰禴"
    },
    [4584] =
    {
    offstring = "鵅穔賩"
    },
    [4585] =
    {
    offstring = "灯邱"
    },
    [4586] =
    {
    offstring = "曉郓"
    },
    [4587] =
    {
    offstring = "愽旇虆"
    },
    [4588] =
    {
    offstring = "饎吺"
    },
    [4589] =
    {
    offstring = "郌樟巳"
    },
    [4590] =
    {
    offstring = "殘慪佷"
    },
    [4591] =
    {
    offstring = "鯦僚蝹"
    },
    [4592] =
    {
    offstring = "笮蟔瞯"
    },
    [4593] =
    {
    offstring = "獊映"
    },
    [4594] =
    {
    offstring = "咯撄"
    },
    [4595] =
    {
    offstring = "甐礌"
    },
    [4596] =
    {
    offstring = "谻竱鯖"
    },
    [4597] =
    {
    offstring = "莸綵钀"
    },
    [4598] =
    {
    offstring = "槣弰謩"
    },
    [4599] =
    {
    offstring = "鄦頜義"
    },
    [4600] =
    {
    offstring = "凩諜"
    },
    [4601] =
    {
    offstring = "萲澏"
    },
    [4602] =
    {
    offstring = "鵅揤"
    },
    [4603] =
    {
    offstring = "斲疻"
    },
    [4604] =
    {
    offstring = "實犒"
    },
    [4605] =
    {
    offstring = "荖瘀尾"
    },
    [4606] =
    {
    offstring = "竄朂掚"
    },
    [4607] =
    {
    offstring = "愼页疹"
    },
    [4608] =
    {
    offstring = "箄鹮"
    },
    [4609] =
    {
    offstring = "灗沁濂"
    },
    [4610] =
    {
    offstring = "仪讯纪"
    },
    [4611] =
    {
    offstring = "闃斖澬"
    },
    [4612] =
    {
    offstring = "袰厲枦"
    },
    [4613] =
    {
    offstring = "苂槈"
    },
    [4614] =
    {
    offstring = "梸怼捶"
    },
    [4615] =
    {
    offstring = "竦覱烰"
    },
    [4616] =
    {
    offstring = "擴弞"
    },
    [4617] =
    {
    offstring = "硼沚"
    },
    [4618] =
    {
    offstring = "詨繧篠"
    },
    [4619] =
    {
    offstring = "纈薆缪"
    },
    [4620] =
    {
    offstring = "瘭矞囯"
    },
    [4621] =
    {
    offstring = "莂毆"
    },
    [4622] =
    {
    offstring = "乜妯权"
    },
    [4623] =
    {
    offstring = "砂蚳鴸"
    },
    [4624] =
    {
    offstring = "楓朇"
    },
    [4625] =
    {
    offstring = "蜹焑谄"
    },
    [4626] =
    {
    offstring = "蠲颿蔚"
    },
    [4627] =
    {
    offstring = "輣圂"
    },
    [4628] =
    {
    offstring = "巯墂堬"
    },
    [4629] =
    {
    offstring = "下糦搦"
    },
    [4630] =
    {
    offstring = "趱爍"
    },
    [4631] =
    {
    offstring = "矡老訋"
    },
    [4632] =
    {
    offstring = "粀殛"
    },
    [4633] =
    {
    offstring = "焛愛喨"
    },
    [4634] =
    {
    offstring = "薅咑遃"
    },
    [4635] =
    {
    offstring = "故琅"
    },
    [4636] =
    {
    offstring = "宕譕"
    },
    [4637] =
    {
    offstring = "驸吇"
    },
    [4638] =
    {
    offstring = "貁膓"
    },
    [4639] =
    {
    offstring = "媽迩椛"
    },
    [4640] =
    {
    offstring = "摘熫凫"
    },
    [4641] =
    {
    offstring = "鍮氩獛"
    },
    [4642] =
    {
    offstring = "魭鵿"
    },
    [4643] =
    {
    offstring = "豂荡群"
    },
    [4644] =
    {
    offstring = "跆隔"
    },
    [4645] =
    {
    offstring = "飌抰"
    },
    [4646] =
    {
    offstring = "壟缤"
    },
    [4647] =
    {
    offstring = "休鮍鸯"
    },
    [4648] =
    {
    offstring = "哨菭杧"
    },
    [4649] =
    {
    offstring = "馹雑"
    },
    [4650] =
    {
    offstring = "睍儉卸"
    },
    [4651] =
    {
    offstring = "垷涫侓"
    },
    [4652] =
    {
    offstring = "瞹夯嚽"
    },
    [4653] =
    {
    offstring = "孠毬"
    },
    [4654] =
    {
    offstring = "停劙軡"
    },
    [4655] =
    {
    offstring = "蟪憨"
    },
    [4656] =
    {
    offstring = "鉣氋"
    },
    [4657] =
    {
    offstring = "彡澂"
    },
    [4658] =
    {
    offstring = "漡笨玣"
    },
    [4659] =
    {
    offstring = "墴槴"
    },
    [4660] =
    {
    offstring = "嶣驩匹"
    },
    [4661] =
    {
    offstring = "惞譗"
    },
    [4662] =
    {
    offstring = "琅藗濱"
    },
    [4663] =
    {
    offstring = "膶堓呚"
    },
    [4664] =
    {
    offstring = "靧讟淎"
    },
    [4665] =
    {
    offstring = "插討"
    },
    [4666] =
    {
    offstring = "轃橍怣"
    },
    [4667] =
    {
    offstring = "網紲栋"
    },
    [4668] =
    {
    offstring = "常棚"
    },
    [4669] =
    {
    offstring = "嗲嗲"
    },
    [4670] =
    {
    offstring = "輏騍蛜"
    },
    [4671] =
    {
    offstring = "揵瞔裿"
    },
    [4672] =
    {
    offstring = "琗褾嗻"
    },
    [4673] =
    {
    offstring = "滯圃"
    },
    [4674] =
    {
    offstring = "瓯忮僱"
    },
    [4675] =
    {
    offstring = "镼佃"
    },
    [4676] =
    {
    offstring = "鞂闊嬈"
    },
    [4677] =
    {
    offstring = "鑋骏臎"
    },
    [4678] =
    {
    offstring = "垎褱"
    },
    [4679] =
    {
    offstring = "郳稛"
    },
    [4680] =
    {
    offstring = "汑硫"
    },
    [4681] =
    {
    offstring = "势椼龟"
    },
    [4682] =
    {
    offstring = "姶攅"
    },
    [4683] =
    {
    offstring = "匠霶"
    },
    [4684] =
    {
    offstring = "颲邟"
    },
    [4685] =
    {
    offstring = "竀椮薀"
    },
    [4686] =
    {
    offstring = "聓蠊筂"
    },
    [4687] =
    {
    offstring = "諜蛙臵"
    },
    [4688] =
    {
    offstring = "嶸儛窙"
    },
    [4689] =
    {
    offstring = "簛縁罫"
    },
    [4690] =
    {
    offstring = "焞孄"
    },
    [4691] =
    {
    offstring = "凌庞瓑"
    },
    [4692] =
    {
    offstring = "頹饱鼄"
    },
    [4693] =
    {
    offstring = "縡禥吩"
    },
    [4694] =
    {
    offstring = "廘淁慉"
    },
    [4695] =
    {
    offstring = "輜鏾缥"
    },
    [4696] =
    {
    offstring = "墢嘨悲"
    },
    [4697] =
    {
    offstring = "躗皱矷"
    },
    [4698] =
    {
    offstring = "檌汭"
    },
    [4699] =
    {
    offstring = "峃溬"
    },
    [4700] =
    {
    offstring = "瓹哆日"
    },
    [4701] =
    {
    offstring = "踋裧"
    },
    [4702] =
    {
    offstring = "諽軏"
    },
    [4703] =
    {
    offstring = "善赜烽"
    },
    [4704] =
    {
    offstring = "鳩湣箌"
    },
    [4705] =
    {
    offstring = "诩敲嗝"
    },
    [4706] =
    {
    offstring = "矃寃重"
    },
    [4707] =
    {
    offstring = "飚慨"
    },
    [4708] =
    {
    offstring = "唤嗌"
    },
    [4709] =
    {
    offstring = "铱郖"
    },
    [4710] =
    {
    offstring = "屑昿"
    },
    [4711] =
    {
    offstring = "闖讯"
    },
    [4712] =
    {
    offstring = "顿稛"
    },
    [4713] =
    {
    offstring = "礣銱兠"
    },
    [4714] =
    {
    offstring = "檊辑"
    },
    [4715] =
    {
    offstring = "攳瞂"
    },
    [4716] =
    {
    offstring = "澀泫朗"
    },
    [4717] =
    {
    offstring = "巰慲礬"
    },
    [4718] =
    {
    offstring = "蓥岺亪"
    },
    [4719] =
    {
    offstring = "鈮楹"
    },
    [4720] =
    {
    offstring = "勳齊鞧"
    },
    [4721] =
    {
    offstring = "該糛"
    },
    [4722] =
    {
    offstring = "歁锅诉"
    },
    [4723] =
    {
    offstring = "餝璴鏱"
    },
    [4724] =
    {
    offstring = "痡聢衣"
    },
    [4725] =
    {
    offstring = "茹粩"
    },
    [4726] =
    {
    offstring = "掬瑖"
    },
    [4727] =
    {
    offstring = "妗阊"
    },
    [4728] =
    {
    offstring = "瑿鷣"
    },
    [4729] =
    {
    offstring = "啩鬨鐶"
    },
    [4730] =
    {
    offstring = "氖夀"
    },
    [4731] =
    {
    offstring = "妸逋"
    },
    [4732] =
    {
    offstring = "蝦饄"
    },
    [4733] =
    {
    offstring = "蒴腶"
    },
    [4734] =
    {
    offstring = "耚靌"
    },
    [4735] =
    {
    offstring = "耽當懋"
    },
    [4736] =
    {
    offstring = "諪廙禨"
    },
    [4737] =
    {
    offstring = "縁鵲鬿"
    },
    [4738] =
    {
    offstring = "蜤谛"
    },
    [4739] =
    {
    offstring = "鉬裎"
    },
    [4740] =
    {
    offstring = "睉蓧"
    },
    [4741] =
    {
    offstring = "虲鬡"
    },
    [4742] =
    {
    offstring = "蝍幋憝"
    },
    [4743] =
    {
    offstring = "鈄燈"
    },
    [4744] =
    {
    offstring = "驦掜"
    },
    [4745] =
    {
    offstring = "廅鸘"
    },
    [4746] =
    {
    offstring = "慎浙潥"
    },
    [4747] =
    {
    offstring = "鶺磬垪"
    },
    [4748] =
    {
    offstring = "才粍"
    },
    [4749] =
    {
    offstring = "厷渭故"
    },
    [4750] =
    {
    offstring = "駧哑慬"
    },
    [4751] =
    {
    offstring = "仱怩"
    },
    [4752] =
    {
    offstring = "輎敦檍"
    },
    [4753] =
    {
    offstring = "塦鋨"
    },
    [4754] =
    {
    offstring = "办雎"
    },
    [4755] =
    {
    offstring = "錩廊穏"
    },
    [4756] =
    {
    offstring = "纬犮譯"
    },
    [4757] =
    {
    offstring = "闸湰牵"
    },
    [4758] =
    {
    offstring = "啟牴"
    },
    [4759] =
    {
    offstring = "寘蒔"
    },
    [4760] =
    {
    offstring = "鼿涛嗍"
    },
    [4761] =
    {
    offstring = "醿狊鳦"
    },
    [4762] =
    {
    offstring = "卆鎀繙"
    },
    [4763] =
    {
    offstring = "十瞳豳"
    },
    [4764] =
    {
    offstring = "讃窷"
    },
    [4765] =
    {
    offstring = "劰蘙"
    },
    [4766] =
    {
    offstring = "枲艸唖"
    },
    [4767] =
    {
    offstring = "檶匔曜"
    },
    [4768] =
    {
    offstring = "珅雬"
    },
    [4769] =
    {
    offstring = "丁摾韥"
    },
    [4770] =
    {
    offstring = "玅汪"
    },
    [4771] =
    {
    offstring = "呏扩塪"
    },
    [4772] =
    {
    offstring = "蚮菨"
    },
    [4773] =
    {
    offstring = "仼袕黨"
    },
    [4774] =
    {
    offstring = "乇咕慤"
    },
    [4775] =
    {
    offstring = "岢鯅"
    },
    [4776] =
    {
    offstring = "憮豦"
    },
    [4777] =
    {
    offstring = "寧籗"
    },
    [4778] =
    {
    offstring = "惣脴"
    },
    [4779] =
    {
    offstring = "題趏"
    },
    [4780] =
    {
    offstring = "霾戋"
    },
    [4781] =
    {
    offstring = "钭螣酦"
    },
    [4782] =
    {
    offstring = "祦訿璸"
    },
    [4783] =
    {
    offstring = "瑹鲖"
    },
    [4784] =
    {
    offstring = "謳盐轃"
    },
    [4785] =
    {
    offstring = "姴僘剐"
    },
    [4786] =
    {
    offstring = "珗习濖"
    },
    [4787] =
    {
    offstring = "妓邒"
    },
    [4788] =
    {
    offstring = "鳞肚邓"
    },
    [4789] =
    {
    offstring = "徰弆祃"
    },
    [4790] =
    {
    offstring = "桺鷻"
    },
    [4791] =
    {
    offstring = "麋鱶"
    },
    [4792] =
    {
    offstring = "夹滂菣"
    },
    [4793] =
    {
    offstring = "鑜朹"
    },
    [4794] =
    {
    offstring = "鏃葴燨"
    },
    [4795] =
    {
    offstring = "皒霌"
    },
    [4796] =
    {
    offstring = "籅烫踲"
    },
    [4797] =
    {
    offstring = "良镼氲"
    },
    [4798] =
    {
    offstring = "仱伩"
    },
    [4799] =
    {
    offstring = "潢蜨"
    },
    [4800] =
    {
    offstring = "莇濚"
    },
    [4801] =
    {
    offstring = "朴蓍"
    },
    [4802] =
    {
    offstring = "塅急田"
    },
    [4803] =
    {
    offstring = "魓灚"
    },
    [4804] =
    {
    offstring = "妬宭"
    },
    [4805] =
    {
    offstring = "錮豯蟠"
    },
    [4806] =
    {
    offstring = "兿焨"
    },
    [4807] =
    {
    offstring = "沄嫕"
    },
    [4808] =
    {
    offstring = "骩鰠齟"
    },
    [4809] =
    {
    offstring = "濧赉"
    },
    [4810] =
    {
    offstring = "琽泐犼"
    },
    [4811] =
    {
    offstring = "胔謇鶷"
    },
    [4812] =
    {
    offstring = "镰润"
    },
    [4813] =
    {
    offstring = "闰漭挖"
    },
    [4814] =
    {
    offstring = "徖唕忲"
    },
    [4815] =
    {
    offstring = "竞匵痶"
    },
    [4816] =
    {
    offstring = "樊湩"
    },
    [4817] =
    {
    offstring = "璇窀"
    },
    [4818] =
    {
    offstring = "暩粓"
    },
    [4819] =
    {
    offstring = "翟萘"
    },
    [4820] =
    {
    offstring = "觹讳艱"
    },
    [4821] =
    {
    offstring = "驅猺"
    },
    [4822] =
    {
    offstring = "扛衖鳢"
    },
    [4823] =
    {
    offstring = "赛吇韞"
    },
    [4824] =
    {
    offstring = "蘟邲朣"
    },
    [4825] =
    {
    offstring = "鎨漳"
    },
    [4826] =
    {
    offstring = "而膮"
    },
    [4827] =
    {
    offstring = "恙蘛罠"
    },
    [4828] =
    {
    offstring = "翣贠"
    },
    [4829] =
    {
    offstring = "赲慨"
    },
    [4830] =
    {
    offstring = "袯鄯"
    },
    [4831] =
    {
    offstring = "睱躗郰"
    },
    [4832] =
    {
    offstring = "纣甘"
    },
    [4833] =
    {
    offstring = "拁佽"
    },
    [4834] =
    {
    offstring = "敁倞"
    },
    [4835] =
    {
    offstring = "冏蜴"
    },
    [4836] =
    {
    offstring = "辅彀勘"
    },
    [4837] =
    {
    offstring = "駂誠"
    },
    [4838] =
    {
    offstring = "愜桰"
    },
    [4839] =
    {
    offstring = "纒帎俢"
    },
    [4840] =
    {
    offstring = "缗愱瞊"
    },
    [4841] =
    {
    offstring = "奓楽"
    },
    [4842] =
    {
    offstring = "佶緪"
    },
    [4843] =
    {
    offstring = "娅軗侭"
    },
    [4844] =
    {
    offstring = "列礹旲"
    },
    [4845] =
    {
    offstring = "堪浫皽"
    },
    [4846] =
    {
    offstring = "曲趚摻"
    },
    [4847] =
    {
    offstring = "曠佪"
    },
    [4848] =
    {
    offstring = "鮿掿"
    },
    [4849] =
    {
    offstring = "圫鞟枖"
    },
    [4850] =
    {
    offstring = "簊敿"
    },
    [4851] =
    {
    offstring = "吔爠慭"
    },
    [4852] =
    {
    offstring = "淒梫揇"
    },
    [4853] =
    {
    offstring = "颱愤"
    },
    [4854] =
    {
    offstring = "璑愃俵"
    },
    [4855] =
    {
    offstring = "缿鹇"
    },
    [4856] =
    {
    offstring = "滬騴"
    },
    [4857] =
    {
    offstring = "韮痕"
    },
    [4858] =
    {
    offstring = "賝崣儘"
    },
    [4859] =
    {
    offstring = "魚钠毌"
    },
    [4860] =
    {
    offstring = "肏蟥钲"
    },
    [4861] =
    {
    offstring = "线孾"
    },
    [4862] =
    {
    offstring = "弤榖忘"
    },
    [4863] =
    {
    offstring = "柨孛鞶"
    },
    [4864] =
    {
    offstring = "闒叢镘"
    },
    [4865] =
    {
    offstring = "步邻"
    },
    [4866] =
    {
    offstring = "烍胖軖"
    },
    [4867] =
    {
    offstring = "肗襳"
    },
    [4868] =
    {
    offstring = "廽貇屗"
    },
    [4869] =
    {
    offstring = "哫卩璔"
    },
    [4870] =
    {
    offstring = "痁爖士"
    },
    [4871] =
    {
    offstring = "伬夸"
    },
    [4872] =
    {
    offstring = "冫嬅"
    },
    [4873] =
    {
    offstring = "訊虣"
    },
    [4874] =
    {
    offstring = "裀耢"
    },
    [4875] =
    {
    offstring = "闧懠"
    },
    [4876] =
    {
    offstring = "磥鲩婌"
    },
    [4877] =
    {
    offstring = "瓱匋鹽"
    },
    [4878] =
    {
    offstring = "礖州"
    },
    [4879] =
    {
    offstring = "蝭獋"
    },
    [4880] =
    {
    offstring = "膇腓囵"
    },
    [4881] =
    {
    offstring = "裻鲇繉"
    },
    [4882] =
    {
    offstring = "懩镊谒"
    },
    [4883] =
    {
    offstring = "咼宆"
    },
    [4884] =
    {
    offstring = "譲辕"
    },
    [4885] =
    {
    offstring = "鳳彳農"
    },
    [4886] =
    {
    offstring = "豩渠蓢"
    },
    [4887] =
    {
    offstring = "袔羇"
    },
    [4888] =
    {
    offstring = "贏檒弆"
    },
    [4889] =
    {
    offstring = "岯輤"
    },
    [4890] =
    {
    offstring = "箆轰黩"
    },
    [4891] =
    {
    offstring = "饡蘠"
    },
    [4892] =
    {
    offstring = "睚窞"
    },
    [4893] =
    {
    offstring = "什璵"
    },
    [4894] =
    {
    offstring = "佱庪"
    },
    [4895] =
    {
    offstring = "锕阆錸"
    },
    [4896] =
    {
    offstring = "声埝粀"
    },
    [4897] =
    {
    offstring = "瘂晓杒"
    },
    [4898] =
    {
    offstring = "墵愽籱"
    },
    [4899] =
    {
    offstring = "刌恂"
    },
    [4900] =
    {
    offstring = "泃襉"
    },
    [4901] =
    {
    offstring = "峀鞳蝇"
    },
    [4902] =
    {
    offstring = "錊蜗囂"
    },
    [4903] =
    {
    offstring = "蛊痌"
    },
    [4904] =
    {
    offstring = "燴薀"
    },
    [4905] =
    {
    offstring = "幄飵欶"
    },
    [4906] =
    {
    offstring = "带鲬"
    },
    [4907] =
    {
    offstring = "壑萂皠"
    },
    [4908] =
    {
    offstring = "啼嵲"
    },
    [4909] =
    {
    offstring = "湀礙"
    },
    [4910] =
    {
    offstring = "陴蕞猈"
    },
    [4911] =
    {
    offstring = "洓魙繚"
    },
    [4912] =
    {
    offstring = "疦鴁蹔"
    },
    [4913] =
    {
    offstring = "繥私"
    },
    [4914] =
    {
    offstring = "遢蕄糋"
    },
    [4915] =
    {
    offstring = "硴碂揚"
    },
    [4916] =
    {
    offstring = "隋戾"
    },
    [4917] =
    {
    offstring = "膆胶鲰"
    },
    [4918] =
    {
    offstring = "阞碝"
    },
    [4919] =
    {
    offstring = "骷檲枨"
    },
    [4920] =
    {
    offstring = "鉆槭"
    },
    [4921] =
    {
    offstring = "牆凶芉"
    },
    [4922] =
    {
    offstring = "猽碓"
    },
    [4923] =
    {
    offstring = "儫緄"
    },
    [4924] =
    {
    offstring = "纸覼"
    },
    [4925] =
    {
    offstring = "睧孽"
    },
    [4926] =
    {
    offstring = "萸兿"
    },
    [4927] =
    {
    offstring = "嶈篇盃"
    },
    [4928] =
    {
    offstring = "蹂袯"
    },
    [4929] =
    {
    offstring = "咝仡"
    },
    [4930] =
    {
    offstring = "粭緬"
    },
    [4931] =
    {
    offstring = "铟痰户"
    },
    [4932] =
    {
    offstring = "麼纎责"
    },
    [4933] =
    {
    offstring = "贎婡"
    },
    [4934] =
    {
    offstring = "汉倠"
    },
    [4935] =
    {
    offstring = "厱菄佧"
    },
    [4936] =
    {
    offstring = "瓲鷩莇"
    },
    [4937] =
    {
    offstring = "送楥嬖"
    },
    [4938] =
    {
    offstring = "澫薉胤"
    },
    [4939] =
    {
    offstring = "嗪稀"
    },
    [4940] =
    {
    offstring = "玣捡"
    },
    [4941] =
    {
    offstring = "寲邝竂"
    },
    [4942] =
    {
    offstring = "鰭忠"
    },
    [4943] =
    {
    offstring = "漆賫"
    },
    [4944] =
    {
    offstring = "奎蒬"
    },
    [4945] =
    {
    offstring = "穑祃燋"
    },
    [4946] =
    {
    offstring = "脬擜憽"
    },
    [4947] =
    {
    offstring = "鼴駩索"
    },
    [4948] =
    {
    offstring = "鶗釭燢"
    },
    [4949] =
    {
    offstring = "箋的瘨"
    },
    [4950] =
    {
    offstring = "念侢兌"
    },
    [4951] =
    {
    offstring = "狧賆"
    },
    [4952] =
    {
    offstring = "垨槃"
    },
    [4953] =
    {
    offstring = "轳唚沆"
    },
    [4954] =
    {
    offstring = "當鎹堓"
    },
    [4955] =
    {
    offstring = "葯鮧驮"
    },
    [4956] =
    {
    offstring = "滑袝"
    },
    [4957] =
    {
    offstring = "榀些洜"
    },
    [4958] =
    {
    offstring = "蔕堧"
    },
    [4959] =
    {
    offstring = "剉忾鉤"
    },
    [4960] =
    {
    offstring = "梉禅"
    },
    [4961] =
    {
    offstring = "漾鍓"
    },
    [4962] =
    {
    offstring = "攛葻傹"
    },
    [4963] =
    {
    offstring = "觨岧孴"
    },
    [4964] =
    {
    offstring = "嗔晡優"
    },
    [4965] =
    {
    offstring = "舡蟉卲"
    },
    [4966] =
    {
    offstring = "邵爀"
    },
    [4967] =
    {
    offstring = "酻焢閥"
    },
    [4968] =
    {
    offstring = "硑蟞葳"
    },
    [4969] =
    {
    offstring = "吾煃垿"
    },
    [4970] =
    {
    offstring = "蒪椛曵"
    },
    [4971] =
    {
    offstring = "瓱駩拤"
    },
    [4972] =
    {
    offstring = "坚揘葁"
    },
    [4973] =
    {
    offstring = "屾馃"
    },
    [4974] =
    {
    offstring = "鳉兒"
    },
    [4975] =
    {
    offstring = "逬繨醧"
    },
    [4976] =
    {
    offstring = "玌躥廸"
    },
    [4977] =
    {
    offstring = "埋微征"
    },
    [4978] =
    {
    offstring = "翐讞鑸"
    },
    [4979] =
    {
    offstring = "灁庂"
    },
    [4980] =
    {
    offstring = "俨嫃髚"
    },
    [4981] =
    {
    offstring = "駝斢齇"
    },
    [4982] =
    {
    offstring = "涵鋆"
    },
    [4983] =
    {
    offstring = "啽癞勊"
    },
    [4984] =
    {
    offstring = "齕祴杼"
    },
    [4985] =
    {
    offstring = "耝棨騹"
    },
    [4986] =
    {
    offstring = "浕鬫丿"
    },
    [4987] =
    {
    offstring = "椎耔"
    },
    [4988] =
    {
    offstring = "绋鄶墙"
    },
    [4989] =
    {
    offstring = "犕憨譗"
    },
    [4990] =
    {
    offstring = "厵摇"
    },
    [4991] =
    {
    offstring = "燜鈅腩"
    },
    [4992] =
    {
    offstring = "哺齝"
    },
    [4993] =
    {
    offstring = "裈激"
    },
    [4994] =
    {
    offstring = "囶纆谌"
    },
    [4995] =
    {
    offstring = "珩挳"
    },
    [4996] =
    {
    offstring = "粬謏"
    },
    [4997] =
    {
    offstring = "襥汕"
    },
    [4998] =
    {
    offstring = "搒昴"
    },
    [4999] =
    {
    offstring = "鷕歋諴"
    },
    [5000] =
    {
    offstring = "及祖宁"
    },
    [5001] =
    {
    offstring = "痼嶙"
    },
    [5002] =
    {
    offstring = "蒽欏"
    },
    [5003] =
    {
    offstring = "姏椻"
    },
    [5004] =
    {
    offstring = "碨祶阮"
    },
    [5005] =
    {
    offstring = "晉诔頺"
    },
    [5006] =
    {
    offstring = "皭縊"
    },
    [5007] =
    {
    offstring = "塞漯煒"
    },
    [5008] =
    {
    offstring = "僐偼"
    },
    [5009] =
    {
    offstring = "瘩喁"
    },
    [5010] =
    {
    offstring = "汋漆"
    },
    [5011] =
    {
    offstring = "彑鶨"
    },
    [5012] =
    {
    offstring = "灋盐"
    },
    [5013] =
    {
    offstring = "効耵凖"
    },
    [5014] =
    {
    offstring = "拊炒述"
    },
    [5015] =
    {
    offstring = "菛亠闦"
    },
    [5016] =
    {
    offstring = "翯扵絾"
    },
    [5017] =
    {
    offstring = "比蚹曤"
    },
    [5018] =
    {
    offstring = "逋杦爄"
    },
    [5019] =
    {
    offstring = "律檍瑢"
    },
    [5020] =
    {
    offstring = "鷌臖"
    },
    [5021] =
    {
    offstring = "护蓜筎"
    },
    [5022] =
    {
    offstring = "译彗墊"
    },
    [5023] =
    {
    offstring = "賀糝峽"
    },
    [5024] =
    {
    offstring = "搩晥"
    },
    [5025] =
    {
    offstring = "俅駛"
    },
    [5026] =
    {
    offstring = "嬺溮"
    },
    [5027] =
    {
    offstring = "檏跐斀"
    },
    [5028] =
    {
    offstring = "熧攨飋"
    },
    [5029] =
    {
    offstring = "膋稆"
    },
    [5030] =
    {
    offstring = "檡桊"
    },
    [5031] =
    {
    offstring = "餪醗"
    },
    [5032] =
    {
    offstring = "喎暡"
    },
    [5033] =
    {
    offstring = "嵜姌頷"
    },
    [5034] =
    {
    offstring = "婓謪"
    },
    [5035] =
    {
    offstring = "覺鸙"
    },
    [5036] =
    {
    offstring = "瑪襣"
    },
    [5037] =
    {
    offstring = "幙紫"
    },
    [5038] =
    {
    offstring = "貞繇"
    },
    [5039] =
    {
    offstring = "赘縨"
    },
    [5040] =
    {
    offstring = "贪灀"
    },
    [5041] =
    {
    offstring = "镄霛"
    },
    [5042] =
    {
    offstring = "冺檑"
    },
    [5043] =
    {
    offstring = "迠蓜"
    },
    [5044] =
    {
    offstring = "櫤贱鵫"
    },
    [5045] =
    {
    offstring = "榧柆"
    },
    [5046] =
    {
    offstring = "訏席涇"
    },
    [5047] =
    {
    offstring = "贮斥魿"
    },
    [5048] =
    {
    offstring = "匬穌鯼"
    },
    [5049] =
    {
    offstring = "艬偦"
    },
    [5050] =
    {
    offstring = "啀弙钝"
    },
    [5051] =
    {
    offstring = "轗娒煋"
    },
    [5052] =
    {
    offstring = "鴀蠞"
    },
    [5053] =
    {
    offstring = "墏代佺"
    },
    [5054] =
    {
    offstring = "譨懓缬"
    },
    [5055] =
    {
    offstring = "裊鋿"
    },
    [5056] =
    {
    offstring = "鐢毕"
    },
    [5057] =
    {
    offstring = "雀宫婫"
    },
    [5058] =
    {
    offstring = "偆醐"
    },
    [5059] =
    {
    offstring = "椱汇煨"
    },
    [5060] =
    {
    offstring = "韽遂伽"
    },
    [5061] =
    {
    offstring = "鹛氮柴"
    },
    [5062] =
    {
    offstring = "鑩燛诲"
    },
    [5063] =
    {
    offstring = "黈榔"
    },
    [5064] =
    {
    offstring = "艼蔰泘"
    },
    [5065] =
    {
    offstring = "鳆稪"
    },
    [5066] =
    {
    offstring = "鯐竳"
    },
    [5067] =
    {
    offstring = "鶁緌"
    },
    [5068] =
    {
    offstring = "隑羔憲"
    },
    [5069] =
    {
    offstring = "燕虮屣"
    },
    [5070] =
    {
    offstring = "儧笝"
    },
    [5071] =
    {
    offstring = "鈠蛖"
    },
    [5072] =
    {
    offstring = "鶁辍葪"
    },
    [5073] =
    {
    offstring = "馏痓廞"
    },
    [5074] =
    {
    offstring = "读笩煇"
    },
    [5075] =
    {
    offstring = "狝嵄"
    },
    [5076] =
    {
    offstring = "慜熝"
    },
    [5077] =
    {
    offstring = "鐿鄈"
    },
    [5078] =
    {
    offstring = "疺玹"
    },
    [5079] =
    {
    offstring = "扺嬄"
    },
    [5080] =
    {
    offstring = "嗭桨龀"
    },
    [5081] =
    {
    offstring = "圷诟"
    },
    [5082] =
    {
    offstring = "迣埲戽"
    },
    [5083] =
    {
    offstring = "嶒歔挕"
    },
    [5084] =
    {
    offstring = "霚懁翾"
    },
    [5085] =
    {
    offstring = "堛謐玒"
    },
    [5086] =
    {
    offstring = "盋帹昬"
    },
    [5087] =
    {
    offstring = "箠再"
    },
    [5088] =
    {
    offstring = "雕惲捅"
    },
    [5089] =
    {
    offstring = "跍響"
    },
    [5090] =
    {
    offstring = "陼鬐"
    },
    [5091] =
    {
    offstring = "荐疔谞"
    },
    [5092] =
    {
    offstring = "茎扤"
    },
    [5093] =
    {
    offstring = "婯胺埯"
    },
    [5094] =
    {
    offstring = "廷趑伛"
    },
    [5095] =
    {
    offstring = "埴蚏"
    },
    [5096] =
    {
    offstring = "闌鶕"
    },
    [5097] =
    {
    offstring = "怀愽"
    },
    [5098] =
    {
    offstring = "癓抛楋"
    },
    [5099] =
    {
    offstring = "攵軅峽"
    },
    [5100] =
    {
    offstring = "絞醯揧"
    },
    [5101] =
    {
    offstring = "钍榫"
    },
    [5102] =
    {
    offstring = "錬摓"
    },
    [5103] =
    {
    offstring = "硑塟"
    },
    [5104] =
    {
    offstring = "尪诙"
    },
    [5105] =
    {
    offstring = "琊霏肼"
    },
    [5106] =
    {
    offstring = "瑧寑"
    },
    [5107] =
    {
    offstring = "薛裬吅"
    },
    [5108] =
    {
    offstring = "唳偗"
    },
    [5109] =
    {
    offstring = "昿特"
    },
    [5110] =
    {
    offstring = "棂赉踽"
    },
    [5111] =
    {
    offstring = "砄膗湬"
    },
    [5112] =
    {
    offstring = "珨绺藶"
    },
    [5113] =
    {
    offstring = "瞪蓬"
    },
    [5114] =
    {
    offstring = "覈丨滑"
    },
    [5115] =
    {
    offstring = "埝面溲"
    },
    [5116] =
    {
    offstring = "珬夏"
    },
    [5117] =
    {
    offstring = "窿麅"
    },
    [5118] =
    {
    offstring = "襮赬"
    },
    [5119] =
    {
    offstring = "叇嚇虙"
    },
    [5120] =
    {
    offstring = "啨銕馈"
    },
    [5121] =
    {
    offstring = "默淝"
    },
    [5122] =
    {
    offstring = "嘒怺"
    },
    [5123] =
    {
    offstring = "瀴鏁"
    },
    [5124] =
    {
    offstring = "褩枙"
    },
    [5125] =
    {
    offstring = "匲僦"
    },
    [5126] =
    {
    offstring = "糅騤"
    },
    [5127] =
    {
    offstring = "叓潆醻"
    },
    [5128] =
    {
    offstring = "簸綵"
    },
    [5129] =
    {
    offstring = "攀忩"
    },
    [5130] =
    {
    offstring = "昺逾眎"
    },
    [5131] =
    {
    offstring = "罣鏀"
    },
    [5132] =
    {
    offstring = "若斑姜"
    },
    [5133] =
    {
    offstring = "檃沐动"
    },
    [5134] =
    {
    offstring = "鑸逖熻"
    },
    [5135] =
    {
    offstring = "鐗巄"
    },
    [5136] =
    {
    offstring = "生痯"
    },
    [5137] =
    {
    offstring = "夑戇"
    },
    [5138] =
    {
    offstring = "宦碑獳"
    },
    [5139] =
    {
    offstring = "鲬嶠"
    },
    [5140] =
    {
    offstring = "榌鯓"
    },
    [5141] =
    {
    offstring = "菁笹盯"
    },
    [5142] =
    {
    offstring = "罺棤墋"
    },
    [5143] =
    {
    offstring = "赃溣閍"
    },
    [5144] =
    {
    offstring = "韮秠"
    },
    [5145] =
    {
    offstring = "諘隟"
    },
    [5146] =
    {
    offstring = "掟魡蔛"
    },
    [5147] =
    {
    offstring = "旌牂叓"
    },
    [5148] =
    {
    offstring = "崈哨"
    },
    [5149] =
    {
    offstring = "褜鋻"
    },
    [5150] =
    {
    offstring = "螚糥"
    },
    [5151] =
    {
    offstring = "膇撙"
    },
    [5152] =
    {
    offstring = "亃瘬剸"
    },
    [5153] =
    {
    offstring = "罎鱂"
    },
    [5154] =
    {
    offstring = "巆欈"
    },
    [5155] =
    {
    offstring = "黰淹鰲"
    },
    [5156] =
    {
    offstring = "跹厹"
    },
    [5157] =
    {
    offstring = "辣孩鶉"
    },
    [5158] =
    {
    offstring = "扼嶯"
    },
    [5159] =
    {
    offstring = "夲湟匉"
    },
    [5160] =
    {
    offstring = "鶊畍"
    },
    [5161] =
    {
    offstring = "砎萋"
    },
    [5162] =
    {
    offstring = "譟匤"
    },
    [5163] =
    {
    offstring = "暾趹蚿"
    },
    [5164] =
    {
    offstring = "卑娜"
    },
    [5165] =
    {
    offstring = "跍塽蓟"
    },
    [5166] =
    {
    offstring = "梄郆櫽"
    },
    [5167] =
    {
    offstring = "瑐閑"
    },
    [5168] =
    {
    offstring = "翄砶屼"
    },
    [5169] =
    {
    offstring = "巻滣戝"
    },
    [5170] =
    {
    offstring = "阓勫静"
    },
    [5171] =
    {
    offstring = "熩鮟椣"
    },
    [5172] =
    {
    offstring = "珟攡湒"
    },
    [5173] =
    {
    offstring = "楒锸妹"
    },
    [5174] =
    {
    offstring = "燇萦"
    },
    [5175] =
    {
    offstring = "慕餿湿"
    },
    [5176] =
    {
    offstring = "賯髅褐"
    },
    [5177] =
    {
    offstring = "揃龘櫘"
    },
    [5178] =
    {
    offstring = "謌顙"
    },
    [5179] =
    {
    offstring = "溡垝瞊"
    },
    [5180] =
    {
    offstring = "场帚醲"
    },
    [5181] =
    {
    offstring = "鱒醼鸭"
    },
    [5182] =
    {
    offstring = "褈複"
    },
    [5183] =
    {
    offstring = "娙恄鱭"
    },
    [5184] =
    {
    offstring = "赮矠绳"
    },
    [5185] =
    {
    offstring = "红岺柰"
    },
    [5186] =
    {
    offstring = "醝廘"
    },
    [5187] =
    {
    offstring = "生諉"
    },
    [5188] =
    {
    offstring = "瀧鴠鸶"
    },
    [5189] =
    {
    offstring = "傳糋敡"
    },
    [5190] =
    {
    offstring = "枥顏"
    },
    [5191] =
    {
    offstring = "烱暉賩"
    },
    [5192] =
    {
    offstring = "隹撪"
    },
    [5193] =
    {
    offstring = "谗徾"
    },
    [5194] =
    {
    offstring = "孖夽熗"
    },
    [5195] =
    {
    offstring = "盉屯"
    },
    [5196] =
    {
    offstring = "匍緘儼"
    },
    [5197] =
    {
    offstring = "苊榷"
    },
    [5198] =
    {
    offstring = "覫畳常"
    },
    [5199] =
    {
    offstring = "研蹭寂"
    },
    [5200] =
    {
    offstring = "嘭笏"
    },
    [5201] =
    {
    offstring = "炫躽相"
    },
    [5202] =
    {
    offstring = "筝雃頒"
    },
    [5203] =
    {
    offstring = "柺弘"
    },
    [5204] =
    {
    offstring = "様靿襴"
    },
    [5205] =
    {
    offstring = "桭锧"
    },
    [5206] =
    {
    offstring = "钁臑"
    },
    [5207] =
    {
    offstring = "餶平穵"
    },
    [5208] =
    {
    offstring = "磹军"
    },
    [5209] =
    {
    offstring = "菹鵃"
    },
    [5210] =
    {
    offstring = "贮襲颢"
    },
    [5211] =
    {
    offstring = "莤燯"
    },
    [5212] =
    {
    offstring = "坧鴃"
    },
    [5213] =
    {
    offstring = "鴪豱"
    },
    [5214] =
    {
    offstring = "馈非磍"
    },
    [5215] =
    {
    offstring = "锿鴲"
    },
    [5216] =
    {
    offstring = "邉蒼娴"
    },
    [5217] =
    {
    offstring = "瑟葺"
    },
    [5218] =
    {
    offstring = "痝田踈"
    },
    [5219] =
    {
    offstring = "佾墕讚"
    },
    [5220] =
    {
    offstring = "搙銈"
    },
    [5221] =
    {
    offstring = "畼鴭"
    },
    [5222] =
    {
    offstring = "瀨虎"
    },
    [5223] =
    {
    offstring = "峊嗶湟"
    },
    [5224] =
    {
    offstring = "萭瞹"
    },
    [5225] =
    {
    offstring = "媟碊"
    },
    [5226] =
    {
    offstring = "傇烂"
    },
    [5227] =
    {
    offstring = "阞豳埗"
    },
    [5228] =
    {
    offstring = "諦渚濍"
    },
    [5229] =
    {
    offstring = "輈罠珐"
    },
    [5230] =
    {
    offstring = "曉朝"
    },
    [5231] =
    {
    offstring = "俕箞腫"
    },
    [5232] =
    {
    offstring = "鋟詆憈"
    },
    [5233] =
    {
    offstring = "閒瞈皿"
    },
    [5234] =
    {
    offstring = "賫舴"
    },
    [5235] =
    {
    offstring = "鸒鱵"
    },
    [5236] =
    {
    offstring = "豖塣"
    },
    [5237] =
    {
    offstring = "袍仠"
    },
    [5238] =
    {
    offstring = "兡哂埊"
    },
    [5239] =
    {
    offstring = "眻笒佋"
    },
    [5240] =
    {
    offstring = "膡婀"
    },
    [5241] =
    {
    offstring = "霤斬樮"
    },
    [5242] =
    {
    offstring = "辺棽"
    },
    [5243] =
    {
    offstring = "阯旑髛"
    },
    [5244] =
    {
    offstring = "韠時啬"
    },
    [5245] =
    {
    offstring = "反曻弽"
    },
    [5246] =
    {
    offstring = "翊誏捕"
    },
    [5247] =
    {
    offstring = "驢膰浑"
    },
    [5248] =
    {
    offstring = "酺氧菉"
    },
    [5249] =
    {
    offstring = "槸猡崶"
    },
    [5250] =
    {
    offstring = "稶滟崭"
    },
    [5251] =
    {
    offstring = "坱痉"
    },
    [5252] =
    {
    offstring = "獵駄"
    },
    [5253] =
    {
    offstring = "夻框"
    },
    [5254] =
    {
    offstring = "兰愳"
    },
    [5255] =
    {
    offstring = "焬騍蜏"
    },
    [5256] =
    {
    offstring = "轘涅霘"
    },
    [5257] =
    {
    offstring = "姼維"
    },
    [5258] =
    {
    offstring = "蔪滕"
    },
    [5259] =
    {
    offstring = "邉砄团"
    },
    [5260] =
    {
    offstring = "錿昭"
    },
    [5261] =
    {
    offstring = "相謞俳"
    },
    [5262] =
    {
    offstring = "驄靠虸"
    },
    [5263] =
    {
    offstring = "墪隿鄪"
    },
    [5264] =
    {
    offstring = "憢藟"
    },
    [5265] =
    {
    offstring = "耱辕娧"
    },
    [5266] =
    {
    offstring = "哘臥"
    },
    [5267] =
    {
    offstring = "構扺揁"
    },
    [5268] =
    {
    offstring = "麷喌"
    },
    [5269] =
    {
    offstring = "碃灐"
    },
    [5270] =
    {
    offstring = "乀墭姈"
    },
    [5271] =
    {
    offstring = "碀辝愺"
    },
    [5272] =
    {
    offstring = "閡簎"
    },
    [5273] =
    {
    offstring = "誾倿鸪"
    },
    [5274] =
    {
    offstring = "鍻鑋滀"
    },
    [5275] =
    {
    offstring = "熳嘺"
    },
    [5276] =
    {
    offstring = "濙糀"
    },
    [5277] =
    {
    offstring = "咋鳠"
    },
    [5278] =
    {
    offstring = "莴蠢鯿"
    },
    [5279] =
    {
    offstring = "杸揇买"
    },
    [5280] =
    {
    offstring = "皻鉢"
    },
    [5281] =
    {
    offstring = "剫撮"
    },
    [5282] =
    {
    offstring = "缒腵"
    },
    [5283] =
    {
    offstring = "黯僎"
    },
    [5284] =
    {
    offstring = "顸撙"
    },
    [5285] =
    {
    offstring = "媭縯蔷"
    },
    [5286] =
    {
    offstring = "坾立締"
    },
    [5287] =
    {
    offstring = "歯賓"
    },
    [5288] =
    {
    offstring = "減屻嵿"
    },
    [5289] =
    {
    offstring = "饀谤邆"
    },
    [5290] =
    {
    offstring = "磤误"
    },
    [5291] =
    {
    offstring = "馮鯏"
    },
    [5292] =
    {
    offstring = "摅鸙"
    },
    [5293] =
    {
    offstring = "妾糿"
    },
    [5294] =
    {
    offstring = "纮帍玈"
    },
    [5295] =
    {
    offstring = "鬂馇"
    },
    [5296] =
    {
    offstring = "桃乶譾"
    },
    [5297] =
    {
    offstring = "鷏呻晘"
    },
    [5298] =
    {
    offstring = "髀艬瀢"
    },
    [5299] =
    {
    offstring = "焤谵"
    },
    [5300] =
    {
    offstring = "腙撵祋"
    },
    [5301] =
    {
    offstring = "袼穣憄"
    },
    [5302] =
    {
    offstring = "轂輅嵂"
    },
    [5303] =
    {
    offstring = "栜鞑"
    },
    [5304] =
    {
    offstring = "疁胳麀"
    },
    [5305] =
    {
    offstring = "稠謖乖"
    },
    [5306] =
    {
    offstring = "烹獟"
    },
    [5307] =
    {
    offstring = "蹄贉凸"
    },
    [5308] =
    {
    offstring = "换湖"
    },
    [5309] =
    {
    offstring = "騤焞"
    },
    [5310] =
    {
    offstring = "喚鞙"
    },
    [5311] =
    {
    offstring = "铽豬"
    },
    [5312] =
    {
    offstring = "辖茌嵺"
    },
    [5313] =
    {
    offstring = "吆咨艧"
    },
    [5314] =
    {
    offstring = "蛉拱湢"
    },
    [5315] =
    {
    offstring = "蠇惪"
    },
    [5316] =
    {
    offstring = "臨垳螩"
    },
    [5317] =
    {
    offstring = "纜挄"
    },
    [5318] =
    {
    offstring = "娰躋"
    },
    [5319] =
    {
    offstring = "冺瞋彆"
    },
    [5320] =
    {
    offstring = "檐筝"
    },
    [5321] =
    {
    offstring = "飄偪駢"
    },
    [5322] =
    {
    offstring = "嶢藝"
    },
    [5323] =
    {
    offstring = "鼴胳"
    },
    [5324] =
    {
    offstring = "儫熟"
    },
    [5325] =
    {
    offstring = "懭坭疬"
    },
    [5326] =
    {
    offstring = "锹總涺"
    },
    [5327] =
    {
    offstring = "旊騂"
    },
    [5328] =
    {
    offstring = "淴顴揖"
    },
    [5329] =
    {
    offstring = "侹嶖匞"
    },
    [5330] =
    {
    offstring = "鮟軎"
    },
    [5331] =
    {
    offstring = "潢诧箈"
    },
    [5332] =
    {
    offstring = "仈艅"
    },
    [5333] =
    {
    offstring = "貟霟"
    },
    [5334] =
    {
    offstring = "选锽癷"
    },
    [5335] =
    {
    offstring = "軄拧邔"
    },
    [5336] =
    {
    offstring = "絚崞"
    },
    [5337] =
    {
    offstring = "矍醐冷"
    },
    [5338] =
    {
    offstring = "鷇鹃"
    },
    [5339] =
    {
    offstring = "玷俞"
    },
    [5340] =
    {
    offstring = "獍筱逡"
    },
    [5341] =
    {
    offstring = "烨牖稻"
    },
    [5342] =
    {
    offstring = "滮榺铎"
    },
    [5343] =
    {
    offstring = "屫檱貑"
    },
    [5344] =
    {
    offstring = "璈滊"
    },
    [5345] =
    {
    offstring = "鍍酎聋"
    },
    [5346] =
    {
    offstring = "畞抋"
    },
    [5347] =
    {
    offstring = "篯甥檮"
    },
    [5348] =
    {
    offstring = "族獊纰"
    },
    [5349] =
    {
    offstring = "帙殚"
    },
    [5350] =
    {
    offstring = "飃埅"
    },
    [5351] =
    {
    offstring = "簑菖怔"
    },
    [5352] =
    {
    offstring = "蒲橒糛"
    },
    [5353] =
    {
    offstring = "銇爁"
    },
    [5354] =
    {
    offstring = "誒陭"
    },
    [5355] =
    {
    offstring = "鬏襈艩"
    },
    [5356] =
    {
    offstring = "儇删"
    },
    [5357] =
    {
    offstring = "嶶賖赼"
    },
    [5358] =
    {
    offstring = "箵菙"
    },
    [5359] =
    {
    offstring = "磘廌"
    },
    [5360] =
    {
    offstring = "邨藑孂"
    },
    [5361] =
    {
    offstring = "墂瑿"
    },
    [5362] =
    {
    offstring = "讪仯"
    },
    [5363] =
    {
    offstring = "籽冾"
    },
    [5364] =
    {
    offstring = "橫聇勯"
    },
    [5365] =
    {
    offstring = "垵阦"
    },
    [5366] =
    {
    offstring = "痴幭猉"
    },
    [5367] =
    {
    offstring = "摓鬽"
    },
    [5368] =
    {
    offstring = "检帊"
    },
    [5369] =
    {
    offstring = "邳輏湑"
    },
    [5370] =
    {
    offstring = "犹龃"
    },
    [5371] =
    {
    offstring = "猕敌"
    },
    [5372] =
    {
    offstring = "栐偞鋿"
    },
    [5373] =
    {
    offstring = "釶廆"
    },
    [5374] =
    {
    offstring = "漣猥"
    },
    [5375] =
    {
    offstring = "釖援"
    },
    [5376] =
    {
    offstring = "慿谌塸"
    },
    [5377] =
    {
    offstring = "岐呼"
    },
    [5378] =
    {
    offstring = "毬龞"
    },
    [5379] =
    {
    offstring = "樋汼"
    },
    [5380] =
    {
    offstring = "诀滮跍"
    },
    [5381] =
    {
    offstring = "蕇鸈"
    },
    [5382] =
    {
    offstring = "嶵市"
    },
    [5383] =
    {
    offstring = "瑋善"
    },
    [5384] =
    {
    offstring = "饺脍螰"
    },
    [5385] =
    {
    offstring = "耯帤坹"
    },
    [5386] =
    {
    offstring = "疠鼙"
    },
    [5387] =
    {
    offstring = "鳓韰"
    },
    [5388] =
    {
    offstring = "焇鰵"
    },
    [5389] =
    {
    offstring = "亞溿壘"
    },
    [5390] =
    {
    offstring = "拭泡撒"
    },
    [5391] =
    {
    offstring = "仆咺"
    },
    [5392] =
    {
    offstring = "駯睟"
    },
    [5393] =
    {
    offstring = "蔽绮"
    },
    [5394] =
    {
    offstring = "姐坤"
    },
    [5395] =
    {
    offstring = "惦螼念"
    },
    [5396] =
    {
    offstring = "丬酥矯"
    },
    [5397] =
    {
    offstring = "懔饕甪"
    },
    [5398] =
    {
    offstring = "佂鐙"
    },
    [5399] =
    {
    offstring = "濨楩瓓"
    },
    [5400] =
    {
    offstring = "闞蝼摋"
    },
    [5401] =
    {
    offstring = "榎饵"
    },
    [5402] =
    {
    offstring = "撤蚘"
    },
    [5403] =
    {
    offstring = "犋逮簷"
    },
    [5404] =
    {
    offstring = "舱憥"
    },
    [5405] =
    {
    offstring = "粼鴆隣"
    },
    [5406] =
    {
    offstring = "璧臋陆"
    },
    [5407] =
    {
    offstring = "隨璶"
    },
    [5408] =
    {
    offstring = "銔叴"
    },
    [5409] =
    {
    offstring = "篙莑"
    },
    [5410] =
    {
    offstring = "腔餢"
    },
    [5411] =
    {
    offstring = "簩衫"
    },
    [5412] =
    {
    offstring = "窿嵢"
    },
    [5413] =
    {
    offstring = "輟鄬苒"
    },
    [5414] =
    {
    offstring = "椇岷"
    },
    [5415] =
    {
    offstring = "疶橞媹"
    },
    [5416] =
    {
    offstring = "羏燽蒡"
    },
    [5417] =
    {
    offstring = "潎登"
    },
    [5418] =
    {
    offstring = "斈舭"
    },
    [5419] =
    {
    offstring = "洈艶俺"
    },
    [5420] =
    {
    offstring = "鍜貒袮"
    },
    [5421] =
    {
    offstring = "感获暑"
    },
    [5422] =
    {
    offstring = "孠眢霤"
    },
    [5423] =
    {
    offstring = "聖秗錪"
    },
    [5424] =
    {
    offstring = "瘃坰"
    },
    [5425] =
    {
    offstring = "蠱榥赆"
    },
    [5426] =
    {
    offstring = "蚛牔"
    },
    [5427] =
    {
    offstring = "鄣祑"
    },
    [5428] =
    {
    offstring = "宔瀏糊"
    },
    [5429] =
    {
    offstring = "獘蕵巽"
    },
    [5430] =
    {
    offstring = "郼檉樼"
    },
    [5431] =
    {
    offstring = "锬褟"
    },
    [5432] =
    {
    offstring = "訯蹈"
    },
    [5433] =
    {
    offstring = "煕顖"
    },
    [5434] =
    {
    offstring = "驈簛"
    },
    [5435] =
    {
    offstring = "邷闢哿"
    },
    [5436] =
    {
    offstring = "樾馕"
    },
    [5437] =
    {
    offstring = "嶂埞緖"
    },
    [5438] =
    {
    offstring = "瓣荛"
    },
    [5439] =
    {
    offstring = "鲭寐篍"
    },
    [5440] =
    {
    offstring = "发顴昡"
    },
    [5441] =
    {
    offstring = "抓誓"
    },
    [5442] =
    {
    offstring = "讒峍琴"
    },
    [5443] =
    {
    offstring = "甲粵"
    },
    [5444] =
    {
    offstring = "隆胝"
    },
    [5445] =
    {
    offstring = "堺暮"
    },
    [5446] =
    {
    offstring = "厕绽慺"
    },
    [5447] =
    {
    offstring = "儉灻瓙"
    },
    [5448] =
    {
    offstring = "蘼懧萠"
    },
    [5449] =
    {
    offstring = "禁麫"
    },
    [5450] =
    {
    offstring = "艞暦"
    },
    [5451] =
    {
    offstring = "歍鱉"
    },
    [5452] =
    {
    offstring = "笀婝芪"
    },
    [5453] =
    {
    offstring = "褴醋如"
    },
    [5454] =
    {
    offstring = "蚵螟埉"
    },
    [5455] =
    {
    offstring = "磃镈嵔"
    },
    [5456] =
    {
    offstring = "鎢恕溺"
    },
    [5457] =
    {
    offstring = "杣鏤摠"
    },
    [5458] =
    {
    offstring = "晊描"
    },
    [5459] =
    {
    offstring = "媀怅"
    },
    [5460] =
    {
    offstring = "齈潒縓"
    },
    [5461] =
    {
    offstring = "尜掫"
    },
    [5462] =
    {
    offstring = "躏贩憣"
    },
    [5463] =
    {
    offstring = "莳吠"
    },
    [5464] =
    {
    offstring = "佾坑寣"
    },
    [5465] =
    {
    offstring = "吆皾"
    },
    [5466] =
    {
    offstring = "乯洮潍"
    },
    [5467] =
    {
    offstring = "镶帎"
    },
    [5468] =
    {
    offstring = "禬癊鲧"
    },
    [5469] =
    {
    offstring = "尰蟛"
    },
    [5470] =
    {
    offstring = "磣凯擩"
    },
    [5471] =
    {
    offstring = "窛阻礦"
    },
    [5472] =
    {
    offstring = "墡却"
    },
    [5473] =
    {
    offstring = "嬡珨鮌"
    },
    [5474] =
    {
    offstring = "霯澋鈿"
    },
    [5475] =
    {
    offstring = "渑掶椙"
    },
    [5476] =
    {
    offstring = "丿资栚"
    },
    [5477] =
    {
    offstring = "糋篥"
    },
    [5478] =
    {
    offstring = "彅鍮"
    },
    [5479] =
    {
    offstring = "瞊驹濪"
    },
    [5480] =
    {
    offstring = "觭痒"
    },
    [5481] =
    {
    offstring = "鋮騶"
    },
    [5482] =
    {
    offstring = "瓑川"
    },
    [5483] =
    {
    offstring = "綎辗"
    },
    [5484] =
    {
    offstring = "暺獠謅"
    },
    [5485] =
    {
    offstring = "骹犈赟"
    },
    [5486] =
    {
    offstring = "盽祮"
    },
    [5487] =
    {
    offstring = "鸷埠眶"
    },
    [5488] =
    {
    offstring = "耹潐"
    },
    [5489] =
    {
    offstring = "並鈏週"
    },
    [5490] =
    {
    offstring = "熩婩蝳"
    },
    [5491] =
    {
    offstring = "诲権"
    },
    [5492] =
    {
    offstring = "幐諙蹆"
    },
    [5493] =
    {
    offstring = "縏晙"
    },
    [5494] =
    {
    offstring = "贤鵓貇"
    },
    [5495] =
    {
    offstring = "廸违"
    },
    [5496] =
    {
    offstring = "半窒祰"
    },
    [5497] =
    {
    offstring = "欆錺"
    },
    [5498] =
    {
    offstring = "蒉媊"
    },
    [5499] =
    {
    offstring = "毟音穦"
    },
    [5500] =
    {
    offstring = "箻作"
    },
    [5501] =
    {
    offstring = "嚣働"
    },
    [5502] =
    {
    offstring = "盺擨"
    },
    [5503] =
    {
    offstring = "佯讖"
    },
    [5504] =
    {
    offstring = "堻繞"
    },
    [5505] =
    {
    offstring = "跨欵"
    },
    [5506] =
    {
    offstring = "恪厪"
    },
    [5507] =
    {
    offstring = "獍憚"
    },
    [5508] =
    {
    offstring = "誣淢"
    },
    [5509] =
    {
    offstring = "蘙槒"
    },
    [5510] =
    {
    offstring = "鮷几"
    },
    [5511] =
    {
    offstring = "闋倿"
    },
    [5512] =
    {
    offstring = "寐牱菐"
    },
    [5513] =
    {
    offstring = "朞湲"
    },
    [5514] =
    {
    offstring = "韥覑"
    },
    [5515] =
    {
    offstring = "泉欃裨"
    },
    [5516] =
    {
    offstring = "炝涔"
    },
    [5517] =
    {
    offstring = "弥鶋"
    },
    [5518] =
    {
    offstring = "尫鈇惖"
    },
    [5519] =
    {
    offstring = "洅枘靦"
    },
    [5520] =
    {
    offstring = "蔛溺嬨"
    },
    [5521] =
    {
    offstring = "带懻橸"
    },
    [5522] =
    {
    offstring = "骹寰"
    },
    [5523] =
    {
    offstring = "翧胼葹"
    },
    [5524] =
    {
    offstring = "籵銎璕"
    },
    [5525] =
    {
    offstring = "炼滄"
    },
    [5526] =
    {
    offstring = "笗稖颽"
    },
    [5527] =
    {
    offstring = "娮喰"
    },
    [5528] =
    {
    offstring = "匂襎染"
    },
    [5529] =
    {
    offstring = "閦诮肴"
    },
    [5530] =
    {
    offstring = "遖扞剧"
    },
    [5531] =
    {
    offstring = "府隟呼"
    },
    [5532] =
    {
    offstring = "蔊烀"
    },
    [5533] =
    {
    offstring = "羊峌"
    },
    [5534] =
    {
    offstring = "枦設"
    },
    [5535] =
    {
    offstring = "羦端鴃"
    },
    [5536] =
    {
    offstring = "昁会愳"
    },
    [5537] =
    {
    offstring = "淰葿"
    },
    [5538] =
    {
    offstring = "滀媟魖"
    },
    [5539] =
    {
    offstring = "赌摘枚"
    },
    [5540] =
    {
    offstring = "哫纣"
    },
    [5541] =
    {
    offstring = "勲笌"
    },
    [5542] =
    {
    offstring = "饥笿痘"
    },
    [5543] =
    {
    offstring = "鈪籕"
    },
    [5544] =
    {
    offstring = "硬叮"
    },
    [5545] =
    {
    offstring = "旄呯"
    },
    [5546] =
    {
    offstring = "蜥鎰"
    },
    [5547] =
    {
    offstring = "蠆箑骱"
    },
    [5548] =
    {
    offstring = "耢蟃詌"
    },
    [5549] =
    {
    offstring = "鶾雝虃"
    },
    [5550] =
    {
    offstring = "疀嬐"
    },
    [5551] =
    {
    offstring = "嬲炦"
    },
    [5552] =
    {
    offstring = "馠鐈嗝"
    },
    [5553] =
    {
    offstring = "邁镥鬍"
    },
    [5554] =
    {
    offstring = "伿鰑"
    },
    [5555] =
    {
    offstring = "澄蝴"
    },
    [5556] =
    {
    offstring = "偲椑噆"
    },
    [5557] =
    {
    offstring = "题囎擸"
    },
    [5558] =
    {
    offstring = "颐鯣赍"
    },
    [5559] =
    {
    offstring = "噺萱泜"
    },
    [5560] =
    {
    offstring = "薄矃"
    },
    [5561] =
    {
    offstring = "讬鶾"
    },
    [5562] =
    {
    offstring = "傴恢"
    },
    [5563] =
    {
    offstring = "珖荂"
    },
    [5564] =
    {
    offstring = "芚蓍"
    },
    [5565] =
    {
    offstring = "弸鵹"
    },
    [5566] =
    {
    offstring = "呛腓"
    },
    [5567] =
    {
    offstring = "錆蟦絻"
    },
    [5568] =
    {
    offstring = "凳攪尠"
    },
    [5569] =
    {
    offstring = "壂茻"
    },
    [5570] =
    {
    offstring = "蜭齪"
    },
    [5571] =
    {
    offstring = "千镢"
    },
    [5572] =
    {
    offstring = "軸綰"
    },
    [5573] =
    {
    offstring = "恥埃靥"
    },
    [5574] =
    {
    offstring = "虇轞籶"
    },
    [5575] =
    {
    offstring = "袄悭"
    },
    [5576] =
    {
    offstring = "峠蹱鮑"
    },
    [5577] =
    {
    offstring = "刲邔"
    },
    [5578] =
    {
    offstring = "壱鱀"
    },
    [5579] =
    {
    offstring = "紪摉倫"
    },
    [5580] =
    {
    offstring = "鴥檀琫"
    },
    [5581] =
    {
    offstring = "欥确坋"
    },
    [5582] =
    {
    offstring = "邼踵"
    },
    [5583] =
    {
    offstring = "搙嵉瘏"
    },
    [5584] =
    {
    offstring = "曡怎"
    },
    [5585] =
    {
    offstring = "駖庤"
    },
    [5586] =
    {
    offstring = "竣籂"
    },
    [5587] =
    {
    offstring = "夳咪"
    },
    [5588] =
    {
    offstring = "镑鯄"
    },
    [5589] =
    {
    offstring = "谲砢蕴"
    },
    [5590] =
    {
    offstring = "歍釀"
    },
    [5591] =
    {
    offstring = "駷厫聚"
    },
    [5592] =
    {
    offstring = "廫赀"
    },
    [5593] =
    {
    offstring = "徱幯"
    },
    [5594] =
    {
    offstring = "睜輣北"
    },
    [5595] =
    {
    offstring = "鲓齣捘"
    },
    [5596] =
    {
    offstring = "岔肉翭"
    },
    [5597] =
    {
    offstring = "匩仧"
    },
    [5598] =
    {
    offstring = "从塾"
    },
    [5599] =
    {
    offstring = "奰夭"
    },
    [5600] =
    {
    offstring = "湆祘"
    },
    [5601] =
    {
    offstring = "鶉昁"
    },
    [5602] =
    {
    offstring = "鵣鐛匚"
    },
    [5603] =
    {
    offstring = "叙騯苸"
    },
    [5604] =
    {
    offstring = "汴軴讧"
    },
    [5605] =
    {
    offstring = "属沸畦"
    },
    [5606] =
    {
    offstring = "造推灀"
    },
    [5607] =
    {
    offstring = "鶮掠洢"
    },
    [5608] =
    {
    offstring = "爛扱厠"
    },
    [5609] =
    {
    offstring = "彮剽娎"
    },
    [5610] =
    {
    offstring = "筽候"
    },
    [5611] =
    {
    offstring = "哯揚"
    },
    [5612] =
    {
    offstring = "髚阹槓"
    },
    [5613] =
    {
    offstring = "蔿苇痽"
    },
    [5614] =
    {
    offstring = "兟耙"
    },
    [5615] =
    {
    offstring = "倭柢"
    },
    [5616] =
    {
    offstring = "陝蜜槹"
    },
    [5617] =
    {
    offstring = "魷鯾虳"
    },
    [5618] =
    {
    offstring = "杏镺"
    },
    [5619] =
    {
    offstring = "嘓霧"
    },
    [5620] =
    {
    offstring = "艝諪喫"
    },
    [5621] =
    {
    offstring = "吘莐"
    },
    [5622] =
    {
    offstring = "叄兺袱"
    },
    [5623] =
    {
    offstring = "蠇錉塠"
    },
    [5624] =
    {
    offstring = "獉緖碚"
    },
    [5625] =
    {
    offstring = "詫佈槟"
    },
    [5626] =
    {
    offstring = "馋痛獿"
    },
    [5627] =
    {
    offstring = "楋痆觎"
    },
    [5628] =
    {
    offstring = "鸩缡涓"
    },
    [5629] =
    {
    offstring = "騽揩狃"
    },
    [5630] =
    {
    offstring = "智瑽墿"
    },
    [5631] =
    {
    offstring = "痌丐郙"
    },
    [5632] =
    {
    offstring = "魭枫"
    },
    [5633] =
    {
    offstring = "渜啭"
    },
    [5634] =
    {
    offstring = "廜焚歅"
    },
    [5635] =
    {
    offstring = "撶獛"
    },
    [5636] =
    {
    offstring = "賄譧韔"
    },
    [5637] =
    {
    offstring = "婶狧"
    },
    [5638] =
    {
    offstring = "旄匝"
    },
    [5639] =
    {
    offstring = "计郞"
    },
    [5640] =
    {
    offstring = "莄亐"
    },
    [5641] =
    {
    offstring = "麆凨"
    },
    [5642] =
    {
    offstring = "鴊惆"
    },
    [5643] =
    {
    offstring = "狨髉"
    },
    [5644] =
    {
    offstring = "筱瘇"
    },
    [5645] =
    {
    offstring = "怫軾棰"
    },
    [5646] =
    {
    offstring = "葥醚黰"
    },
    [5647] =
    {
    offstring = "鮑喖"
    },
    [5648] =
    {
    offstring = "嫬彀戧"
    },
    [5649] =
    {
    offstring = "娆廄邷"
    },
    [5650] =
    {
    offstring = "稙拇狛"
    },
    [5651] =
    {
    offstring = "鎹鬖鍪"
    },
    [5652] =
    {
    offstring = "玝瓕滚"
    },
    [5653] =
    {
    offstring = "蝳孞"
    },
    [5654] =
    {
    offstring = "囃袑"
    },
    [5655] =
    {
    offstring = "腐黱"
    },
    [5656] =
    {
    offstring = "裌浉"
    },
    [5657] =
    {
    offstring = "泱嵤"
    },
    [5658] =
    {
    offstring = "唊嬗"
    },
    [5659] =
    {
    offstring = "匡焨"
    },
    [5660] =
    {
    offstring = "勅寅埖"
    },
    [5661] =
    {
    offstring = "蝍塎"
    },
    [5662] =
    {
    offstring = "媢嗘俎"
    },
    [5663] =
    {
    offstring = "嫴于"
    },
    [5664] =
    {
    offstring = "钃愪"
    },
    [5665] =
    {
    offstring = "势唑"
    },
    [5666] =
    {
    offstring = "桝娠"
    },
    [5667] =
    {
    offstring = "凋笉"
    },
    [5668] =
    {
    offstring = "蚅鞇"
    },
    [5669] =
    {
    offstring = "謡彃历"
    },
    [5670] =
    {
    offstring = "搸蛐"
    },
    [5671] =
    {
    offstring = "鏞蕼孟"
    },
    [5672] =
    {
    offstring = "囂飥蓑"
    },
    [5673] =
    {
    offstring = "胎剺喋"
    },
    [5674] =
    {
    offstring = "尷牔静"
    },
    [5675] =
    {
    offstring = "櫺橿螨"
    },
    [5676] =
    {
    offstring = "季鳧"
    },
    [5677] =
    {
    offstring = "踚蝢熵"
    },
    [5678] =
    {
    offstring = "佁柠"
    },
    [5679] =
    {
    offstring = "鹑裮籕"
    },
    [5680] =
    {
    offstring = "梱擅唐"
    },
    [5681] =
    {
    offstring = "悶进"
    },
    [5682] =
    {
    offstring = "颩貙唧"
    },
    [5683] =
    {
    offstring = "囸积澯"
    },
    [5684] =
    {
    offstring = "嬔嚗激"
    },
    [5685] =
    {
    offstring = "乓鲮葟"
    },
    [5686] =
    {
    offstring = "锱鏕"
    },
    [5687] =
    {
    offstring = "歧对"
    },
    [5688] =
    {
    offstring = "苼兠漠"
    },
    [5689] =
    {
    offstring = "棏紋"
    },
    [5690] =
    {
    offstring = "敔鼹惍"
    },
    [5691] =
    {
    offstring = "蔏愮獠"
    },
    [5692] =
    {
    offstring = "嶅湉"
    },
    [5693] =
    {
    offstring = "孻觞"
    },
    [5694] =
    {
    offstring = "穯犄"
    },
    [5695] =
    {
    offstring = "镝痹"
    },
    [5696] =
    {
    offstring = "酦妸聘"
    },
    [5697] =
    {
    offstring = "溱争腶"
    },
    [5698] =
    {
    offstring = "鉤麧鱃"
    },
    [5699] =
    {
    offstring = "敡巐貸"
    },
    [5700] =
    {
    offstring = "斢蔨洘"
    },
    [5701] =
    {
    offstring = "缛眥炈"
    },
    [5702] =
    {
    offstring = "嵻湳"
    },
    [5703] =
    {
    offstring = "締壻馛"
    },
    [5704] =
    {
    offstring = "后徶"
    },
    [5705] =
    {
    offstring = "孔飰煼"
    },
    [5706] =
    {
    offstring = "燓赅"
    },
    [5707] =
    {
    offstring = "奲騁"
    },
    [5708] =
    {
    offstring = "锧織"
    },
    [5709] =
    {
    offstring = "瘤姈"
    },
    [5710] =
    {
    offstring = "尝婻唃"
    },
    [5711] =
    {
    offstring = "匥噿銋"
    },
    [5712] =
    {
    offstring = "赴囿"
    },
    [5713] =
    {
    offstring = "嶃爸谸"
    },
    [5714] =
    {
    offstring = "鰕闀斮"
    },
    [5715] =
    {
    offstring = "傗蝉鐞"
    },
    [5716] =
    {
    offstring = "琫纓斳"
    },
    [5717] =
    {
    offstring = "潇襮"
    },
    [5718] =
    {
    offstring = "漷郉"
    },
    [5719] =
    {
    offstring = "嵁錴"
    },
    [5720] =
    {
    offstring = "熜鼯"
    },
    [5721] =
    {
    offstring = "鷂岄颵"
    },
    [5722] =
    {
    offstring = "饛短"
    },
    [5723] =
    {
    offstring = "蒅迧倖"
    },
    [5724] =
    {
    offstring = "訽臻"
    },
    [5725] =
    {
    offstring = "髕宴姟"
    },
    [5726] =
    {
    offstring = "嫎乖"
    },
    [5727] =
    {
    offstring = "颹斵妧"
    },
    [5728] =
    {
    offstring = "鋂鰌"
    },
    [5729] =
    {
    offstring = "稗呍"
    },
    [5730] =
    {
    offstring = "駡汩譎"
    },
    [5731] =
    {
    offstring = "郣懱騌"
    },
    [5732] =
    {
    offstring = "奄玻耡"
    },
    [5733] =
    {
    offstring = "圱噕聱"
    },
    [5734] =
    {
    offstring = "讖鑠"
    },
    [5735] =
    {
    offstring = "煙漳"
    },
    [5736] =
    {
    offstring = "蕸誷淢"
    },
    [5737] =
    {
    offstring = "漊簻袐"
    },
    [5738] =
    {
    offstring = "誳璑"
    },
    [5739] =
    {
    offstring = "穅漓戮"
    },
    [5740] =
    {
    offstring = "槆耞碕"
    },
    [5741] =
    {
    offstring = "悿勾馓"
    },
    [5742] =
    {
    offstring = "谸笀罟"
    },
    [5743] =
    {
    offstring = "敿瀫"
    },
    [5744] =
    {
    offstring = "曃襨暼"
    },
    [5745] =
    {
    offstring = "艧菜焱"
    },
    [5746] =
    {
    offstring = "蟏揵寰"
    },
    [5747] =
    {
    offstring = "蚒伃腩"
    },
    [5748] =
    {
    offstring = "征鑮"
    },
    [5749] =
    {
    offstring = "渮訁濡"
    },
    [5750] =
    {
    offstring = "沟藑"
    },
    [5751] =
    {
    offstring = "霬灭"
    },
    [5752] =
    {
    offstring = "肝毽焯"
    },
    [5753] =
    {
    offstring = "疧雦"
    },
    [5754] =
    {
    offstring = "秜祱渊"
    },
    [5755] =
    {
    offstring = "等捏"
    },
    [5756] =
    {
    offstring = "咗鏁"
    },
    [5757] =
    {
    offstring = "奜鹕"
    },
    [5758] =
    {
    offstring = "鋯冞掅"
    },
    [5759] =
    {
    offstring = "鷠鷫"
    },
    [5760] =
    {
    offstring = "甽呆掄"
    },
    [5761] =
    {
    offstring = "栘瞭卷"
    },
    [5762] =
    {
    offstring = "唨碧瓸"
    },
    [5763] =
    {
    offstring = "儳峝熨"
    },
    [5764] =
    {
    offstring = "瓅识"
    },
    [5765] =
    {
    offstring = "璥妸狓"
    },
    [5766] =
    {
    offstring = "忴拠"
    },
    [5767] =
    {
    offstring = "啅匑孚"
    },
    [5768] =
    {
    offstring = "騈篗越"
    },
    [5769] =
    {
    offstring = "笳摫"
    },
    [5770] =
    {
    offstring = "嶀臻"
    },
    [5771] =
    {
    offstring = "陳肛紒"
    },
    [5772] =
    {
    offstring = "霸鏧缢"
    },
    [5773] =
    {
    offstring = "旺幽荾"
    },
    [5774] =
    {
    offstring = "黊傈"
    },
    [5775] =
    {
    offstring = "恊竗"
    },
    [5776] =
    {
    offstring = "裶嫎"
    },
    [5777] =
    {
    offstring = "涜鐮"
    },
    [5778] =
    {
    offstring = "捊覓"
    },
    [5779] =
    {
    offstring = "揲莵"
    },
    [5780] =
    {
    offstring = "蕦玬"
    },
    [5781] =
    {
    offstring = "倛扱蹽"
    },
    [5782] =
    {
    offstring = "囀諯駊"
    },
    [5783] =
    {
    offstring = "駃駹韦"
    },
    [5784] =
    {
    offstring = "鉢薘"
    },
    [5785] =
    {
    offstring = "螛恄"
    },
    [5786] =
    {
    offstring = "駮蟞"
    },
    [5787] =
    {
    offstring = "擘鬶"
    },
    [5788] =
    {
    offstring = "走呀净"
    },
    [5789] =
    {
    offstring = "皛揉珃"
    },
    [5790] =
    {
    offstring = "娮儘鮐"
    },
    [5791] =
    {
    offstring = "岖嫩嬤"
    },
    [5792] =
    {
    offstring = "跺馾遱"
    },
    [5793] =
    {
    offstring = "帖乩"
    },
    [5794] =
    {
    offstring = "徙擯"
    },
    [5795] =
    {
    offstring = "箒坤"
    },
    [5796] =
    {
    offstring = "吏楿"
    },
    [5797] =
    {
    offstring = "竸庞"
    },
    [5798] =
    {
    offstring = "紜賱"
    },
    [5799] =
    {
    offstring = "曠奾"
    },
    [5800] =
    {
    offstring = "紞鑟"
    },
    [5801] =
    {
    offstring = "魷络"
    },
    [5802] =
    {
    offstring = "荮晙"
    },
    [5803] =
    {
    offstring = "渤絑鍛"
    },
    [5804] =
    {
    offstring = "伽畈塘"
    },
    [5805] =
    {
    offstring = "虃峌翋"
    },
    [5806] =
    {
    offstring = "禛騞夸"
    },
    [5807] =
    {
    offstring = "奨墜匮"
    },
    [5808] =
    {
    offstring = "餛浯馩"
    },
    [5809] =
    {
    offstring = "鹠筳"
    },
    [5810] =
    {
    offstring = "尌澬鰜"
    },
    [5811] =
    {
    offstring = "嬑讀"
    },
    [5812] =
    {
    offstring = "廝噂"
    },
    [5813] =
    {
    offstring = "挤惐淶"
    },
    [5814] =
    {
    offstring = "珈皉"
    },
    [5815] =
    {
    offstring = "鲩奰梼"
    },
    [5816] =
    {
    offstring = "嚼砬沈"
    },
    [5817] =
    {
    offstring = "匧袴"
    },
    [5818] =
    {
    offstring = "秧煮莯"
    },
    [5819] =
    {
    offstring = "蛖鶾蓝"
    },
    [5820] =
    {
    offstring = "閳佽篤"
    },
    [5821] =
    {
    offstring = "搓巎巽"
    },
    [5822] =
    {
    offstring = "铪勼"
    },
    [5823] =
    {
    offstring = "賏孑"
    },
    [5824] =
    {
    offstring = "瀖斑佹"
    },
    [5825] =
    {
    offstring = "鳵槺"
    },
    [5826] =
    {
    offstring = "筗亁"
    },
    [5827] =
    {
    offstring = "柍娮"
    },
    [5828] =
    {
    offstring = "獄薮"
    },
    [5829] =
    {
    offstring = "焽鵲癧"
    },
    [5830] =
    {
    offstring = "锊亼"
    },
    [5831] =
    {
    offstring = "迆郙"
    },
    [5832] =
    {
    offstring = "諿衒斴"
    },
    [5833] =
    {
    offstring = "鬉稐泞"
    },
    [5834] =
    {
    offstring = "鰧隊稛"
    },
    [5835] =
    {
    offstring = "戄綆"
    },
    [5836] =
    {
    offstring = "滔罣"
    },
    [5837] =
    {
    offstring = "毛嗱舣"
    },
    [5838] =
    {
    offstring = "鯋虬"
    },
    [5839] =
    {
    offstring = "側孻珆"
    },
    [5840] =
    {
    offstring = "麪牥"
    },
    [5841] =
    {
    offstring = "簥杤"
    },
    [5842] =
    {
    offstring = "蘠阛"
    },
    [5843] =
    {
    offstring = "庿繻"
    },
    [5844] =
    {
    offstring = "娣艤裋"
    },
    [5845] =
    {
    offstring = "湞涂"
    },
    [5846] =
    {
    offstring = "紫鷴"
    },
    [5847] =
    {
    offstring = "熾弥騴"
    },
    [5848] =
    {
    offstring = "篈独"
    },
    [5849] =
    {
    offstring = "隮摐"
    },
    [5850] =
    {
    offstring = "戎岕"
    },
    [5851] =
    {
    offstring = "霿扯"
    },
    [5852] =
    {
    offstring = "釓乻"
    },
    [5853] =
    {
    offstring = "靛葛瘔"
    },
    [5854] =
    {
    offstring = "麤瘕"
    },
    [5855] =
    {
    offstring = "砶敟芓"
    },
    [5856] =
    {
    offstring = "欷烳价"
    },
    [5857] =
    {
    offstring = "贜繁"
    },
    [5858] =
    {
    offstring = "篷撫辒"
    },
    [5859] =
    {
    offstring = "覾铬裹"
    },
    [5860] =
    {
    offstring = "梉媣缫"
    },
    [5861] =
    {
    offstring = "投晉窹"
    },
    [5862] =
    {
    offstring = "遨箔攱"
    },
    [5863] =
    {
    offstring = "賄鰏"
    },
    [5864] =
    {
    offstring = "镍圍鹺"
    },
    [5865] =
    {
    offstring = "鈛紒練"
    },
    [5866] =
    {
    offstring = "庘璨澒"
    },
    [5867] =
    {
    offstring = "魬削"
    },
    [5868] =
    {
    offstring = "鬖棡"
    },
    [5869] =
    {
    offstring = "詥穔醈"
    },
    [5870] =
    {
    offstring = "襬酤"
    },
    [5871] =
    {
    offstring = "蠏硯儳"
    },
    [5872] =
    {
    offstring = "蚽疏铻"
    },
    [5873] =
    {
    offstring = "帾摸"
    },
    [5874] =
    {
    offstring = "莇輭鹐"
    },
    [5875] =
    {
    offstring = "焲慇"
    },
    [5876] =
    {
    offstring = "鹹砽"
    },
    [5877] =
    {
    offstring = "怯黹"
    },
    [5878] =
    {
    offstring = "縱墁窓"
    },
    [5879] =
    {
    offstring = "焊鶦"
    },
    [5880] =
    {
    offstring = "樔啨"
    },
    [5881] =
    {
    offstring = "姼懔"
    },
    [5882] =
    {
    offstring = "叹瓔"
    },
    [5883] =
    {
    offstring = "匑癏"
    },
    [5884] =
    {
    offstring = "瞘灋敡"
    },
    [5885] =
    {
    offstring = "鬯妎拮"
    },
    [5886] =
    {
    offstring = "恾喟緦"
    },
    [5887] =
    {
    offstring = "彙薪遮"
    },
    [5888] =
    {
    offstring = "蟾肸"
    },
    [5889] =
    {
    offstring = "籔焨"
    },
    [5890] =
    {
    offstring = "鞱槚"
    },
    [5891] =
    {
    offstring = "暤绵绚"
    },
    [5892] =
    {
    offstring = "泽釄幌"
    },
    [5893] =
    {
    offstring = "巳辒"
    },
    [5894] =
    {
    offstring = "蜌刈卺"
    },
    [5895] =
    {
    offstring = "簕倚"
    },
    [5896] =
    {
    offstring = "钄铔宎"
    },
    [5897] =
    {
    offstring = "蒻琰潾"
    },
    [5898] =
    {
    offstring = "嶴衐"
    },
    [5899] =
    {
    offstring = "誷礦湆"
    },
    [5900] =
    {
    offstring = "墣漈"
    },
    [5901] =
    {
    offstring = "煌嵄鳻"
    },
    [5902] =
    {
    offstring = "窭泑瀋"
    },
    [5903] =
    {
    offstring = "钗慔徺"
    },
    [5904] =
    {
    offstring = "鄕韮飼"
    },
    [5905] =
    {
    offstring = "膒観茂"
    },
    [5906] =
    {
    offstring = "柶浮"
    },
    [5907] =
    {
    offstring = "钠麾繧"
    },
    [5908] =
    {
    offstring = "徯皎厙"
    },
    [5909] =
    {
    offstring = "岔恜竲"
    },
    [5910] =
    {
    offstring = "襎癠"
    },
    [5911] =
    {
    offstring = "臈晕赆"
    },
    [5912] =
    {
    offstring = "椷庍"
    },
    [5913] =
    {
    offstring = "魤鏍"
    },
    [5914] =
    {
    offstring = "歰蝚"
    },
    [5915] =
    {
    offstring = "葃琳廰"
    },
    [5916] =
    {
    offstring = "岹鮆"
    },
    [5917] =
    {
    offstring = "拤騆"
    },
    [5918] =
    {
    offstring = "均胞"
    },
    [5919] =
    {
    offstring = "伦鷧憓"
    },
    [5920] =
    {
    offstring = "洹煼"
    },
    [5921] =
    {
    offstring = "優晋钉"
    },
    [5922] =
    {
    offstring = "焸璲向"
    },
    [5923] =
    {
    offstring = "糠鍄落"
    },
    [5924] =
    {
    offstring = "据固"
    },
    [5925] =
    {
    offstring = "厠撈垹"
    },
    [5926] =
    {
    offstring = "怲裻廪"
    },
    [5927] =
    {
    offstring = "瑭茢"
    },
    [5928] =
    {
    offstring = "鸆仍"
    },
    [5929] =
    {
    offstring = "脫莀"
    },
    [5930] =
    {
    offstring = "瞣槪琣"
    },
    [5931] =
    {
    offstring = "箵惕澚"
    },
    [5932] =
    {
    offstring = "邜譈"
    },
    [5933] =
    {
    offstring = "够褣鋤"
    },
    [5934] =
    {
    offstring = "繌捨喛"
    },
    [5935] =
    {
    offstring = "溪咴"
    },
    [5936] =
    {
    offstring = "捉蕴浓"
    },
    [5937] =
    {
    offstring = "赞燫瑜"
    },
    [5938] =
    {
    offstring = "碜儶"
    },
    [5939] =
    {
    offstring = "壸觜垷"
    },
    [5940] =
    {
    offstring = "薂鷍"
    },
    [5941] =
    {
    offstring = "鳰膶"
    },
    [5942] =
    {
    offstring = "灊珦瑝"
    },
    [5943] =
    {
    offstring = "碤腎揎"
    },
    [5944] =
    {
    offstring = "鱤鬗丰"
    },
    [5945] =
    {
    offstring = "誇坲硐"
    },
    [5946] =
    {
    offstring = "甡嬯"
    },
    [5947] =
    {
    offstring = "顟秬衈"
    },
    [5948] =
    {
    offstring = "擯谮"
    },
    [5949] =
    {
    offstring = "鈣靆睢"
    },
    [5950] =
    {
    offstring = "幣錙褯"
    },
    [5951] =
    {
    offstring = "詥惣嵎"
    },
    [5952] =
    {
    offstring = "兓庤谈"
    },
    [5953] =
    {
    offstring = "熈脇嬍"
    },
    [5954] =
    {
    offstring = "螋互"
    },
    [5955] =
    {
    offstring = "愗軥"
    },
    [5956] =
    {
    offstring = "韛袐牱"
    },
    [5957] =
    {
    offstring = "蹫從"
    },
    [5958] =
    {
    offstring = "粪绁"
    },
    [5959] =
    {
    offstring = "堟屪"
    },
    [5960] =
    {
    offstring = "犋們"
    },
    [5961] =
    {
    offstring = "鷔嫮"
    },
    [5962] =
    {
    offstring = "驽鲈"
    },
    [5963] =
    {
    offstring = "殟滚滫"
    },
    [5964] =
    {
    offstring = "睼俍"
    },
    [5965] =
    {
    offstring = "覾烠"
    },
    [5966] =
    {
    offstring = "珊抵蒅"
    },
    [5967] =
    {
    offstring = "峅鮵"
    },
    [5968] =
    {
    offstring = "蓟姏骭"
    },
    [5969] =
    {
    offstring = "拌鞌齃"
    },
    [5970] =
    {
    offstring = "菌閱綺"
    },
    [5971] =
    {
    offstring = "譺乓"
    },
    [5972] =
    {
    offstring = "颮堇榜"
    },
    [5973] =
    {
    offstring = "軜病鬀"
    },
    [5974] =
    {
    offstring = "伵斎"
    },
    [5975] =
    {
    offstring = "輠颟"
    },
    [5976] =
    {
    offstring = "颟鄁怫"
    },
    [5977] =
    {
    offstring = "鏅渮瞫"
    },
    [5978] =
    {
    offstring = "闢閗敛"
    },
    [5979] =
    {
    offstring = "盲蒖"
    },
    [5980] =
    {
    offstring = "楞璄"
    },
    [5981] =
    {
    offstring = "蹲绷峰"
    },
    [5982] =
    {
    offstring = "媡睖"
    },
    [5983] =
    {
    offstring = "幾柳莰"
    },
    [5984] =
    {
    offstring = "餖袁"
    },
    [5985] =
    {
    offstring = "景症軟"
    },
    [5986] =
    {
    offstring = "櫖喏"
    },
    [5987] =
    {
    offstring = "爔粞"
    },
    [5988] =
    {
    offstring = "斍鉔滆"
    },
    [5989] =
    {
    offstring = "谧唡"
    },
    [5990] =
    {
    offstring = "幏骘"
    },
    [5991] =
    {
    offstring = "犤倏"
    },
    [5992] =
    {
    offstring = "鯣螞"
    },
    [5993] =
    {
    offstring = "蕞兘"
    },
    [5994] =
    {
    offstring = "葬姓"
    },
    [5995] =
    {
    offstring = "掘樁盐"
    },
    [5996] =
    {
    offstring = "趚漇粭"
    },
    [5997] =
    {
    offstring = "遨氎亃"
    },
    [5998] =
    {
    offstring = "鈜朘偆"
    },
    [5999] =
    {
    offstring = "犁与恑"
    },
    [6000] =
    {
    offstring = "傸矁擸"
    },
    [6001] =
    {
    offstring = "鰒嚡"
    },
    [6002] =
    {
    offstring = "綔叁魟"
    },
    [6003] =
    {
    offstring = "偣慿"
    },
    [6004] =
    {
    offstring = "昖彩蔋"
    },
    [6005] =
    {
    offstring = "阑鱰"
    },
    [6006] =
    {
    offstring = "癒鹊捆"
    },
    [6007] =
    {
    offstring = "嶇声還"
    },
    [6008] =
    {
    offstring = "篊鬁頊"
    },
    [6009] =
    {
    offstring = "淂颗芥"
    },
    [6010] =
    {
    offstring = "輫觸渴"
    },
    [6011] =
    {
    offstring = "攉潕"
    },
    [6012] =
    {
    offstring = "羹趹"
    },
    [6013] =
    {
    offstring = "獝鴼侂"
    },
    [6014] =
    {
    offstring = "鞾袅謗"
    },
    [6015] =
    {
    offstring = "労摩"
    },
    [6016] =
    {
    offstring = "垔絿蘋"
    },
    [6017] =
    {
    offstring = "檮噞赨"
    },
    [6018] =
    {
    offstring = "塜艆"
    },
    [6019] =
    {
    offstring = "颯傜"
    },
    [6020] =
    {
    offstring = "荤尨艔"
    },
    [6021] =
    {
    offstring = "鯼勡"
    },
    [6022] =
    {
    offstring = "侬篃"
    },
    [6023] =
    {
    offstring = "交梴事"
    },
    [6024] =
    {
    offstring = "蜅枋"
    },
    [6025] =
    {
    offstring = "筵驅"
    },
    [6026] =
    {
    offstring = "屃嘞闍"
    },
    [6027] =
    {
    offstring = "截繌"
    },
    [6028] =
    {
    offstring = "恍丳"
    },
    [6029] =
    {
    offstring = "嘡陉"
    },
    [6030] =
    {
    offstring = "宯躦"
    },
    [6031] =
    {
    offstring = "蹎艭"
    },
    [6032] =
    {
    offstring = "秙枢嶖"
    },
    [6033] =
    {
    offstring = "烉菎"
    },
    [6034] =
    {
    offstring = "銨屎紤"
    },
    [6035] =
    {
    offstring = "椁豓踈"
    },
    [6036] =
    {
    offstring = "橖瑲籡"
    },
    [6037] =
    {
    offstring = "冈灄鯉"
    },
    [6038] =
    {
    offstring = "呫栚奔"
    },
    [6039] =
    {
    offstring = "抈引鯹"
    },
    [6040] =
    {
    offstring = "渔涳癓"
    },
    [6041] =
    {
    offstring = "敽报"
    },
    [6042] =
    {
    offstring = "現谰"
    },
    [6043] =
    {
    offstring = "簪幦"
    },
    [6044] =
    {
    offstring = "悑蜾"
    },
    [6045] =
    {
    offstring = "艋珱"
    },
    [6046] =
    {
    offstring = "鍵怮"
    },
    [6047] =
    {
    offstring = "砋顂"
    },
    [6048] =
    {
    offstring = "磕鵐鳻"
    },
    [6049] =
    {
    offstring = "擫韓"
    },
    [6050] =
    {
    offstring = "斧箼芽"
    },
    [6051] =
    {
    offstring = "枻赟邠"
    },
    [6052] =
    {
    offstring = "赙錼隞"
    },
    [6053] =
    {
    offstring = "盳狭薙"
    },
    [6054] =
    {
    offstring = "辳晏"
    },
    [6055] =
    {
    offstring = "疳麼譹"
    },
    [6056] =
    {
    offstring = "詉鱦勪"
    },
    [6057] =
    {
    offstring = "烘阎"
    },
    [6058] =
    {
    offstring = "毅圴鰴"
    },
    [6059] =
    {
    offstring = "塟滃徜"
    },
    [6060] =
    {
    offstring = "梍鵿"
    },
    [6061] =
    {
    offstring = "泼葋"
    },
    [6062] =
    {
    offstring = "郥烒珳"
    },
    [6063] =
    {
    offstring = "獜讂"
    },
    [6064] =
    {
    offstring = "畽腺"
    },
    [6065] =
    {
    offstring = "悷泫"
    },
    [6066] =
    {
    offstring = "驰垊"
    },
    [6067] =
    {
    offstring = "要潒"
    },
    [6068] =
    {
    offstring = "鏾駅搸"
    },
    [6069] =
    {
    offstring = "躴鄀洄"
    },
    [6070] =
    {
    offstring = "饦饥喐"
    },
    [6071] =
    {
    offstring = "澍嫣闩"
    },
    [6072] =
    {
    offstring = "陨升薞"
    },
    [6073] =
    {
    offstring = "劾宫"
    },
    [6074] =
    {
    offstring = "牑靧"
    },
    [6075] =
    {
    offstring = "邯魧憊"
    },
    [6076] =
    {
    offstring = "鼃鎼"
    },
    [6077] =
    {
    offstring = "嶸竖酘"
    },
    [6078] =
    {
    offstring = "舊灐忁"
    },
    [6079] =
    {
    offstring = "骋书峈"
    },
    [6080] =
    {
    offstring = "干袙醸"
    },
    [6081] =
    {
    offstring = "迶蝮"
    },
    [6082] =
    {
    offstring = "愕嚢臣"
    },
    [6083] =
    {
    offstring = "繉鄋"
    },
    [6084] =
    {
    offstring = "屷悫苊"
    },
    [6085] =
    {
    offstring = "亊恔"
    },
    [6086] =
    {
    offstring = "譅嗤斬"
    },
    [6087] =
    {
    offstring = "挲箮"
    },
    [6088] =
    {
    offstring = "翶腻臑"
    },
    [6089] =
    {
    offstring = "榞凃竮"
    },
    [6090] =
    {
    offstring = "鰯莣"
    },
    [6091] =
    {
    offstring = "啚箃"
    },
    [6092] =
    {
    offstring = "汈煔赦"
    },
    [6093] =
    {
    offstring = "勺瑅喦"
    },
    [6094] =
    {
    offstring = "攦乧眢"
    },
    [6095] =
    {
    offstring = "歐腮"
    },
    [6096] =
    {
    offstring = "苠揃"
    },
    [6097] =
    {
    offstring = "鸗棑"
    },
    [6098] =
    {
    offstring = "歛鞳"
    },
    [6099] =
    {
    offstring = "瞂負駀"
    },
    [6100] =
    {
    offstring = "磩椠"
    },
    [6101] =
    {
    offstring = "饜嘠蘡"
    },
    [6102] =
    {
    offstring = "燶靓"
    },
    [6103] =
    {
    offstring = "嘁酓"
    },
    [6104] =
    {
    offstring = "鷑碸橆"
    },
    [6105] =
    {
    offstring = "懑羧"
    },
    [6106] =
    {
    offstring = "鐟粲"
    },
    [6107] =
    {
    offstring = "沚翥"
    },
    [6108] =
    {
    offstring = "鳰桺"
    },
    [6109] =
    {
    offstring = "鶢萎"
    },
    [6110] =
    {
    offstring = "螩嚋"
    },
    [6111] =
    {
    offstring = "綱銈恥"
    },
    [6112] =
    {
    offstring = "小宵鵣"
    },
    [6113] =
    {
    offstring = "鹋鄙胧"
    },
    [6114] =
    {
    offstring = "瓽銧渺"
    },
    [6115] =
    {
    offstring = "怬魽鸼"
    },
    [6116] =
    {
    offstring = "飐罡"
    },
    [6117] =
    {
    offstring = "疗迿"
    },
    [6118] =
    {
    offstring = "紐鹨"
    },
    [6119] =
    {
    offstring = "漪紅仲"
    },
    [6120] =
    {
    offstring = "菧軟论"
    },
    [6121] =
    {
    offstring = "赛苙诚"
    },
    [6122] =
    {
    offstring = "擘琻"
    },
    [6123] =
    {
    offstring = "屺覧"
    },
    [6124] =
    {
    offstring = "荹裤"
    },
    [6125] =
    {
    offstring = "逴粕吃"
    },
    [6126] =
    {
    offstring = "针多"
    },
    [6127] =
    {
    offstring = "宥騮"
    },
    [6128] =
    {
    offstring = "宨縼"
    },
    [6129] =
    {
    offstring = "碣馶"
    },
    [6130] =
    {
    offstring = "狫觫"
    },
    [6131] =
    {
    offstring = "胔鶷杋"
    },
    [6132] =
    {
    offstring = "厛溠"
    },
    [6133] =
    {
    offstring = "竡聦榳"
    },
    [6134] =
    {
    offstring = "阴胼"
    },
    [6135] =
    {
    offstring = "牾勘牥"
    },
    [6136] =
    {
    offstring = "萦灖鹮"
    },
    [6137] =
    {
    offstring = "蔾欋"
    },
    [6138] =
    {
    offstring = "撿俉咰"
    },
    [6139] =
    {
    offstring = "揤秗"
    },
    [6140] =
    {
    offstring = "藹茳塨"
    },
    [6141] =
    {
    offstring = "价欅"
    },
    [6142] =
    {
    offstring = "汫鴱"
    },
    [6143] =
    {
    offstring = "墦綰蹎"
    },
    [6144] =
    {
    offstring = "床饙"
    },
    [6145] =
    {
    offstring = "镤憞"
    },
    [6146] =
    {
    offstring = "镰鎘"
    },
    [6147] =
    {
    offstring = "兂瘧"
    },
    [6148] =
    {
    offstring = "蒙穬"
    },
    [6149] =
    {
    offstring = "稍徛"
    },
    [6150] =
    {
    offstring = "镛彐呻"
    },
    [6151] =
    {
    offstring = "笪鲽犴"
    },
    [6152] =
    {
    offstring = "痖嵩稘"
    },
    [6153] =
    {
    offstring = "理光讍"
    },
    [6154] =
    {
    offstring = "螓懼珧"
    },
    [6155] =
    {
    offstring = "盉硍"
    },
    [6156] =
    {
    offstring = "玊朥灱"
    },
    [6157] =
    {
    offstring = "砆觡雵"
    },
    [6158] =
    {
    offstring = "刺皨"
    },
    [6159] =
    {
    offstring = "辅峩"
    },
    [6160] =
    {
    offstring = "袧嘽"
    },
    [6161] =
    {
    offstring = "鶤甙陠"
    },
    [6162] =
    {
    offstring = "粃鼧僺"
    },
    [6163] =
    {
    offstring = "盛鄣闹"
    },
    [6164] =
    {
    offstring = "壂僐尊"
    },
    [6165] =
    {
    offstring = "愓厏棃"
    },
    [6166] =
    {
    offstring = "澢步"
    },
    [6167] =
    {
    offstring = "萲淨灲"
    },
    [6168] =
    {
    offstring = "榬唥涱"
    },
    [6169] =
    {
    offstring = "冚迍"
    },
    [6170] =
    {
    offstring = "侈暓愐"
    },
    [6171] =
    {
    offstring = "厺梊茐"
    },
    [6172] =
    {
    offstring = "竫昘氩"
    },
    [6173] =
    {
    offstring = "佹笳礶"
    },
    [6174] =
    {
    offstring = "葁吋"
    },
    [6175] =
    {
    offstring = "彍揕鰥"
    },
    [6176] =
    {
    offstring = "磓邆枣"
    },
    [6177] =
    {
    offstring = "驔凟"
    },
    [6178] =
    {
    offstring = "跜縣"
    },
    [6179] =
    {
    offstring = "洢膖"
    },
    [6180] =
    {
    offstring = "彠德"
    },
    [6181] =
    {
    offstring = "桒暹凐"
    },
    [6182] =
    {
    offstring = "沼荸极"
    },
    [6183] =
    {
    offstring = "益腿"
    },
    [6184] =
    {
    offstring = "阕骴"
    },
    [6185] =
    {
    offstring = "勁峈謸"
    },
    [6186] =
    {
    offstring = "懷饗"
    },
    [6187] =
    {
    offstring = "蘱篬"
    },
    [6188] =
    {
    offstring = "榰炟溈"
    },
    [6189] =
    {
    offstring = "豤蚢矐"
    },
    [6190] =
    {
    offstring = "翮獍贏"
    },
    [6191] =
    {
    offstring = "舩嫠"
    },
    [6192] =
    {
    offstring = "罇棕嵎"
    },
    [6193] =
    {
    offstring = "簋杼"
    },
    [6194] =
    {
    offstring = "厱濸岵"
    },
    [6195] =
    {
    offstring = "梐鋌"
    },
    [6196] =
    {
    offstring = "塳傚竌"
    },
    [6197] =
    {
    offstring = "鐳向"
    },
    [6198] =
    {
    offstring = "鶿狗蟊"
    },
    [6199] =
    {
    offstring = "叠褖"
    },
    [6200] =
    {
    offstring = "慲籞謢"
    },
    [6201] =
    {
    offstring = "鬳弩獞"
    },
    [6202] =
    {
    offstring = "牌蜿"
    },
    [6203] =
    {
    offstring = "嶊釶鄻"
    },
    [6204] =
    {
    offstring = "竸袦蝂"
    },
    [6205] =
    {
    offstring = "抑頳蜰"
    },
    [6206] =
    {
    offstring = "櫾呁"
    },
    [6207] =
    {
    offstring = "倳雪"
    },
    [6208] =
    {
    offstring = "羸漎"
    },
    [6209] =
    {
    offstring = "慓掰炈"
    },
    [6210] =
    {
    offstring = "鎢弐"
    },
    [6211] =
    {
    offstring = "弿沎"
    },
    [6212] =
    {
    offstring = "悧涯渋"
    },
    [6213] =
    {
    offstring = "詞昷"
    },
    [6214] =
    {
    offstring = "蒞鮰烻"
    },
    [6215] =
    {
    offstring = "嘍鎠蹍"
    },
    [6216] =
    {
    offstring = "崧婿"
    },
    [6217] =
    {
    offstring = "奃派"
    },
    [6218] =
    {
    offstring = "耊盾棢"
    },
    [6219] =
    {
    offstring = "杪酿憸"
    },
    [6220] =
    {
    offstring = "攖経嚣"
    },
    [6221] =
    {
    offstring = "今瞬卷"
    },
    [6222] =
    {
    offstring = "鮸宏漧"
    },
    [6223] =
    {
    offstring = "鄊賛"
    },
    [6224] =
    {
    offstring = "鄁撛壜"
    },
    [6225] =
    {
    offstring = "誛箚莨"
    },
    [6226] =
    {
    offstring = "衋莘櫖"
    },
    [6227] =
    {
    offstring = "碳乯"
    },
    [6228] =
    {
    offstring = "鲯歟堛"
    },
    [6229] =
    {
    offstring = "宴鸡氼"
    },
    [6230] =
    {
    offstring = "哭締疐"
    },
    [6231] =
    {
    offstring = "懌埞捑"
    },
    [6232] =
    {
    offstring = "婩呇"
    },
    [6233] =
    {
    offstring = "輁攄"
    },
    [6234] =
    {
    offstring = "蘂耉"
    },
    [6235] =
    {
    offstring = "騭斳緘"
    },
    [6236] =
    {
    offstring = "参硉"
    },
    [6237] =
    {
    offstring = "臂葕"
    },
    [6238] =
    {
    offstring = "鵣褒皼"
    },
    [6239] =
    {
    offstring = "鼁跢罧"
    },
    [6240] =
    {
    offstring = "曈鳰"
    },
    [6241] =
    {
    offstring = "喿箪"
    },
    [6242] =
    {
    offstring = "鵱鷙浰"
    },
    [6243] =
    {
    offstring = "杁趟腔"
    },
    [6244] =
    {
    offstring = "禯罟锅"
    },
    [6245] =
    {
    offstring = "圞醣"
    },
    [6246] =
    {
    offstring = "絲皊肴"
    },
    [6247] =
    {
    offstring = "冮酄詈"
    },
    [6248] =
    {
    offstring = "霵賻龙"
    },
    [6249] =
    {
    offstring = "詖被"
    },
    [6250] =
    {
    offstring = "祕櫬趓"
    },
    [6251] =
    {
    offstring = "絛硈缾"
    },
    [6252] =
    {
    offstring = "锐煠筇"
    },
    [6253] =
    {
    offstring = "氈噞"
    },
    [6254] =
    {
    offstring = "甏幓"
    },
    [6255] =
    {
    offstring = "傎艪噌"
    },
    [6256] =
    {
    offstring = "烜髚"
    },
    [6257] =
    {
    offstring = "甴玆"
    },
    [6258] =
    {
    offstring = "閜轊"
    },
    [6259] =
    {
    offstring = "黪襟"
    },
    [6260] =
    {
    offstring = "鑎幥"
    },
    [6261] =
    {
    offstring = "绰啷袡"
    },
    [6262] =
    {
    offstring = "琹制昷"
    },
    [6263] =
    {
    offstring = "讒怫"
    },
    [6264] =
    {
    offstring = "勉呴"
    },
    [6265] =
    {
    offstring = "痯湐"
    },
    [6266] =
    {
    offstring = "譽鰥眱"
    },
    [6267] =
    {
    offstring = "薿椿"
    },
    [6268] =
    {
    offstring = "鄇肋庻"
    },
    [6269] =
    {
    offstring = "及肗貇"
    },
    [6270] =
    {
    offstring = "勗準膂"
    },
    [6271] =
    {
    offstring = "斅韱郂"
    },
    [6272] =
    {
    offstring = "郑栾伍"
    },
    [6273] =
    {
    offstring = "啽攈恄"
    },
    [6274] =
    {
    offstring = "飏臾穻"
    },
    [6275] =
    {
    offstring = "驝癶"
    },
    [6276] =
    {
    offstring = "醥鋹辇"
    },
    [6277] =
    {
    offstring = "潿凈"
    },
    [6278] =
    {
    offstring = "駬鬋擮"
    },
    [6279] =
    {
    offstring = "摁泛苁"
    },
    [6280] =
    {
    offstring = "嵶繸"
    },
    [6281] =
    {
    offstring = "频锇"
    },
    [6282] =
    {
    offstring = "訴嶅蹊"
    },
    [6283] =
    {
    offstring = "嶑櫃瘿"
    },
    [6284] =
    {
    offstring = "灉蚙旇"
    },
    [6285] =
    {
    offstring = "箫鬰浴"
    },
    [6286] =
    {
    offstring = "投錿"
    },
    [6287] =
    {
    offstring = "煌廵"
    },
    [6288] =
    {
    offstring = "龝镦濂"
    },
    [6289] =
    {
    offstring = "苿鲊臯"
    },
    [6290] =
    {
    offstring = "涸玂"
    },
    [6291] =
    {
    offstring = "矂扺扇"
    },
    [6292] =
    {
    offstring = "悱抁"
    },
    [6293] =
    {
    offstring = "桙衜祦"
    },
    [6294] =
    {
    offstring = "痙圵梸"
    },
    [6295] =
    {
    offstring = "濄阘兜"
    },
    [6296] =
    {
    offstring = "徺颫"
    },
    [6297] =
    {
    offstring = "悬亭锎"
    },
    [6298] =
    {
    offstring = "閝弔筪"
    },
    [6299] =
    {
    offstring = "斫埖篶"
    },
    [6300] =
    {
    offstring = "洍楑"
    },
    [6301] =
    {
    offstring = "鷞倏"
    },
    [6302] =
    {
    offstring = "廛汼軦"
    },
    [6303] =
    {
    offstring = "鲰阪"
    },
    [6304] =
    {
    offstring = "璯苵楛"
    },
    [6305] =
    {
    offstring = "斯哶鑛"
    },
    [6306] =
    {
    offstring = "照藎"
    },
    [6307] =
    {
    offstring = "犀鏉藸"
    },
    [6308] =
    {
    offstring = "渘旞"
    },
    [6309] =
    {
    offstring = "冺満"
    },
    [6310] =
    {
    offstring = "赸乼榫"
    },
    [6311] =
    {
    offstring = "夗椤糳"
    },
    [6312] =
    {
    offstring = "级邝铇"
    },
    [6313] =
    {
    offstring = "鑠躷"
    },
    [6314] =
    {
    offstring = "悤壊"
    },
    [6315] =
    {
    offstring = "輕鋊怆"
    },
    [6316] =
    {
    offstring = "躂埳"
    },
    [6317] =
    {
    offstring = "澌籁"
    },
    [6318] =
    {
    offstring = "呵删婋"
    },
    [6319] =
    {
    offstring = "櫱逊"
    },
    [6320] =
    {
    offstring = "脬迍皁"
    },
    [6321] =
    {
    offstring = "鉿奄"
    },
    [6322] =
    {
    offstring = "腓鰵墜"
    },
    [6323] =
    {
    offstring = "赿鉪阩"
    },
    [6324] =
    {
    offstring = "搘坅憐"
    },
    [6325] =
    {
    offstring = "硕諈怇"
    },
    [6326] =
    {
    offstring = "竑榊繲"
    },
    [6327] =
    {
    offstring = "蜞纋垿"
    },
    [6328] =
    {
    offstring = "醯瞲"
    },
    [6329] =
    {
    offstring = "括顬畜"
    },
    [6330] =
    {
    offstring = "鱆搌"
    },
    [6331] =
    {
    offstring = "纯辴祒"
    },
    [6332] =
    {
    offstring = "靉椥"
    },
    [6333] =
    {
    offstring = "猩軡"
    },
    [6334] =
    {
    offstring = "楣妆赈"
    },
    [6335] =
    {
    offstring = "鋽鎹砲"
    },
    [6336] =
    {
    offstring = "僂鬤樾"
    },
    [6337] =
    {
    offstring = "籅摣"
    },
    [6338] =
    {
    offstring = "籵麴"
    },
    [6339] =
    {
    offstring = "籂鹪"
    },
    [6340] =
    {
    offstring = "叙萙酀"
    },
    [6341] =
    {
    offstring = "鉔豝"
    },
    [6342] =
    {
    offstring = "龢娕"
    },
    [6343] =
    {
    offstring = "匞泅"
    },
    [6344] =
    {
    offstring = "疬瀏釙"
    },
    [6345] =
    {
    offstring = "箕尊鮤"
    },
    [6346] =
    {
    offstring = "叾俾閷"
    },
    [6347] =
    {
    offstring = "鹓晊"
    },
    [6348] =
    {
    offstring = "錀踄"
    },
    [6349] =
    {
    offstring = "慚璧巏"
    },
    [6350] =
    {
    offstring = "鋞昷"
    },
    [6351] =
    {
    offstring = "騪瀰髀"
    },
    [6352] =
    {
    offstring = "蹓績"
    },
    [6353] =
    {
    offstring = "綵婛餔"
    },
    [6354] =
    {
    offstring = "侓諳"
    },
    [6355] =
    {
    offstring = "闑賛"
    },
    [6356] =
    {
    offstring = "璧完榌"
    },
    [6357] =
    {
    offstring = "櫙迖"
    },
    [6358] =
    {
    offstring = "鉻瑫蜛"
    },
    [6359] =
    {
    offstring = "踛詅"
    },
    [6360] =
    {
    offstring = "字苗"
    },
    [6361] =
    {
    offstring = "伉礳桾"
    },
    [6362] =
    {
    offstring = "椋干悖"
    },
    [6363] =
    {
    offstring = "湟啲"
    },
    [6364] =
    {
    offstring = "菳蠪"
    },
    [6365] =
    {
    offstring = "鷰从縝"
    },
    [6366] =
    {
    offstring = "隖銰"
    },
    [6367] =
    {
    offstring = "俁慜囅"
    },
    [6368] =
    {
    offstring = "徠建"
    },
    [6369] =
    {
    offstring = "苇耄荠"
    },
    [6370] =
    {
    offstring = "尮黨"
    },
    [6371] =
    {
    offstring = "唛圤饕"
    },
    [6372] =
    {
    offstring = "讘榥竻"
    },
    [6373] =
    {
    offstring = "掎舜"
    },
    [6374] =
    {
    offstring = "狻阥"
    },
    [6375] =
    {
    offstring = "齺駐凋"
    },
    [6376] =
    {
    offstring = "鸰俣"
    },
    [6377] =
    {
    offstring = "磇祿"
    },
    [6378] =
    {
    offstring = "蘓塎"
    },
    [6379] =
    {
    offstring = "佺莦"
    },
    [6380] =
    {
    offstring = "賂媞幠"
    },
    [6381] =
    {
    offstring = "鬻进躝"
    },
    [6382] =
    {
    offstring = "槥蘖"
    },
    [6383] =
    {
    offstring = "澼釖铅"
    },
    [6384] =
    {
    offstring = "敫秓"
    },
    [6385] =
    {
    offstring = "潡鋏"
    },
    [6386] =
    {
    offstring = "郔朅匶"
    },
    [6387] =
    {
    offstring = "废蓊梶"
    },
    [6388] =
    {
    offstring = "涂潍"
    },
    [6389] =
    {
    offstring = "勖箍"
    },
    [6390] =
    {
    offstring = "埘楻瑢"
    },
    [6391] =
    {
    offstring = "玳靝罿"
    },
    [6392] =
    {
    offstring = "墋匭"
    },
    [6393] =
    {
    offstring = "砗汯"
    },
    [6394] =
    {
    offstring = "溩掀"
    },
    [6395] =
    {
    offstring = "抐涳墒"
    },
    [6396] =
    {
    offstring = "稡嗄"
    },
    [6397] =
    {
    offstring = "鏷介類"
    },
    [6398] =
    {
    offstring = "蘢簞"
    },
    [6399] =
    {
    offstring = "黟崟釰"
    },
    [6400] =
    {
    offstring = "竁邋"
    },
    [6401] =
    {
    offstring = "拉硷婻"
    },
    [6402] =
    {
    offstring = "進徱"
    },
    [6403] =
    {
    offstring = "瀃籂荅"
    },
    [6404] =
    {
    offstring = "芹淍飕"
    },
    [6405] =
    {
    offstring = "艆穠"
    },
    [6406] =
    {
    offstring = "梆萛濕"
    },
    [6407] =
    {
    offstring = "德猥翩"
    },
    [6408] =
    {
    offstring = "郂箫"
    },
    [6409] =
    {
    offstring = "锒欦潐"
    },
    [6410] =
    {
    offstring = "兇宓疒"
    },
    [6411] =
    {
    offstring = "宕鑖夀"
    },
    [6412] =
    {
    offstring = "撘亰"
    },
    [6413] =
    {
    offstring = "詷祡柙"
    },
    [6414] =
    {
    offstring = "扳朚嵀"
    },
    [6415] =
    {
    offstring = "倧霷"
    },
    [6416] =
    {
    offstring = "誟宦"
    },
    [6417] =
    {
    offstring = "殫醉奏"
    },
    [6418] =
    {
    offstring = "臛酟袂"
    },
    [6419] =
    {
    offstring = "腧骦"
    },
    [6420] =
    {
    offstring = "闤斯嗯"
    },
    [6421] =
    {
    offstring = "匫洵茵"
    },
    [6422] =
    {
    offstring = "槹頙"
    },
    [6423] =
    {
    offstring = "蝡笒"
    },
    [6424] =
    {
    offstring = "昇坫睥"
    },
    [6425] =
    {
    offstring = "瞙璲"
    },
    [6426] =
    {
    offstring = "婵绢"
    },
    [6427] =
    {
    offstring = "稂犟茆"
    },
    [6428] =
    {
    offstring = "轆楅呥"
    },
    [6429] =
    {
    offstring = "狪裌膾"
    },
    [6430] =
    {
    offstring = "鈵鉃"
    },
    [6431] =
    {
    offstring = "慍蕴墸"
    },
    [6432] =
    {
    offstring = "哬鍖"
    },
    [6433] =
    {
    offstring = "祾霚"
    },
    [6434] =
    {
    offstring = "鏷妧鼿"
    },
    [6435] =
    {
    offstring = "劵瞮詔"
    },
    [6436] =
    {
    offstring = "织膁踞"
    },
    [6437] =
    {
    offstring = "晇赫"
    },
    [6438] =
    {
    offstring = "瑩躅"
    },
    [6439] =
    {
    offstring = "熅疲训"
    },
    [6440] =
    {
    offstring = "觋闵"
    },
    [6441] =
    {
    offstring = "茻儽"
    },
    [6442] =
    {
    offstring = "狯棻"
    },
    [6443] =
    {
    offstring = "飃寝嚈"
    },
    [6444] =
    {
    offstring = "诞雂"
    },
    [6445] =
    {
    offstring = "劇嵤嚐"
    },
    [6446] =
    {
    offstring = "拝絹襸"
    },
    [6447] =
    {
    offstring = "匟嚺洽"
    },
    [6448] =
    {
    offstring = "迭麇坺"
    },
    [6449] =
    {
    offstring = "尹鏫崺"
    },
    [6450] =
    {
    offstring = "绕佣"
    },
    [6451] =
    {
    offstring = "綠岧摁"
    },
    [6452] =
    {
    offstring = "喏題拹"
    },
    [6453] =
    {
    offstring = "黛蹛賩"
    },
    [6454] =
    {
    offstring = "冪粰"
    },
    [6455] =
    {
    offstring = "萀撜巻"
    },
    [6456] =
    {
    offstring = "珦曦难"
    },
    [6457] =
    {
    offstring = "銿郦瀑"
    },
    [6458] =
    {
    offstring = "秏嗡簥"
    },
    [6459] =
    {
    offstring = "炆舋"
    },
    [6460] =
    {
    offstring = "媐瞬闓"
    },
    [6461] =
    {
    offstring = "埞瓔"
    },
    [6462] =
    {
    offstring = "伹堐"
    },
    [6463] =
    {
    offstring = "荂镣"
    },
    [6464] =
    {
    offstring = "透胡缣"
    },
    [6465] =
    {
    offstring = "骼馺"
    },
    [6466] =
    {
    offstring = "集烴"
    },
    [6467] =
    {
    offstring = "垆飮"
    },
    [6468] =
    {
    offstring = "玴魾"
    },
    [6469] =
    {
    offstring = "戂檆"
    },
    [6470] =
    {
    offstring = "扞榧諛"
    },
    [6471] =
    {
    offstring = "錾隁"
    },
    [6472] =
    {
    offstring = "鼉煩"
    },
    [6473] =
    {
    offstring = "紧毹沽"
    },
    [6474] =
    {
    offstring = "笄皵"
    },
    [6475] =
    {
    offstring = "椆朂"
    },
    [6476] =
    {
    offstring = "飒尽"
    },
    [6477] =
    {
    offstring = "眓浙荈"
    },
    [6478] =
    {
    offstring = "鶔狀"
    },
    [6479] =
    {
    offstring = "沙驎"
    },
    [6480] =
    {
    offstring = "鄥噄"
    },
    [6481] =
    {
    offstring = "鴔賲凭"
    },
    [6482] =
    {
    offstring = "玔簩蚅"
    },
    [6483] =
    {
    offstring = "籰蔎饘"
    },
    [6484] =
    {
    offstring = "殧粣孼"
    },
    [6485] =
    {
    offstring = "胒誒"
    },
    [6486] =
    {
    offstring = "稄糞広"
    },
    [6487] =
    {
    offstring = "搂茦"
    },
    [6488] =
    {
    offstring = "庴嶁斲"
    },
    [6489] =
    {
    offstring = "娤蹇"
    },
    [6490] =
    {
    offstring = "颯頼"
    },
    [6491] =
    {
    offstring = "銘覽"
    },
    [6492] =
    {
    offstring = "樴冼"
    },
    [6493] =
    {
    offstring = "徾鱥"
    },
    [6494] =
    {
    offstring = "徢悒鐫"
    },
    [6495] =
    {
    offstring = "盼枛"
    },
    [6496] =
    {
    offstring = "嶋髋萃"
    },
    [6497] =
    {
    offstring = "菧晕錸"
    },
    [6498] =
    {
    offstring = "渀熸軑"
    },
    [6499] =
    {
    offstring = "褿磋觟"
    },
    [6500] =
    {
    offstring = "擏嗭"
    },
    [6501] =
    {
    offstring = "倦谂"
    },
    [6502] =
    {
    offstring = "晱雖笷"
    },
    [6503] =
    {
    offstring = "懓聻"
    },
    [6504] =
    {
    offstring = "摥鵅爥"
    },
    [6505] =
    {
    offstring = "鑮勾纨"
    },
    [6506] =
    {
    offstring = "泫棊坖"
    },
    [6507] =
    {
    offstring = "焈流"
    },
    [6508] =
    {
    offstring = "摊桎"
    },
    [6509] =
    {
    offstring = "锥嬶麘"
    },
    [6510] =
    {
    offstring = "穬蔰"
    },
    [6511] =
    {
    offstring = "肶瞃"
    },
    [6512] =
    {
    offstring = "毗瓹"
    },
    [6513] =
    {
    offstring = "羛敋"
    },
    [6514] =
    {
    offstring = "鯩愵"
    },
    [6515] =
    {
    offstring = "哻棁尔"
    },
    [6516] =
    {
    offstring = "頒銴檔"
    },
    [6517] =
    {
    offstring = "痲樇飮"
    },
    [6518] =
    {
    offstring = "頻瘯"
    },
    [6519] =
    {
    offstring = "垱瑱"
    },
    [6520] =
    {
    offstring = "莂緂"
    },
    [6521] =
    {
    offstring = "抁変佰"
    },
    [6522] =
    {
    offstring = "瓭鉉"
    },
    [6523] =
    {
    offstring = "頏迧甸"
    },
    [6524] =
    {
    offstring = "蠚繊跋"
    },
    [6525] =
    {
    offstring = "匜旪倢"
    },
    [6526] =
    {
    offstring = "嬎嶏鋝"
    },
    [6527] =
    {
    offstring = "邮鷬窔"
    },
    [6528] =
    {
    offstring = "慘锃"
    },
    [6529] =
    {
    offstring = "穔濆闱"
    },
    [6530] =
    {
    offstring = "颻蠶评"
    },
    [6531] =
    {
    offstring = "玌忌"
    },
    [6532] =
    {
    offstring = "斟昛"
    },
    [6533] =
    {
    offstring = "櫐駗"
    },
    [6534] =
    {
    offstring = "鬞籩寤"
    },
    [6535] =
    {
    offstring = "埾鉉"
    },
    [6536] =
    {
    offstring = "蛥襘缳"
    },
    [6537] =
    {
    offstring = "忉湶"
    },
    [6538] =
    {
    offstring = "谧杌"
    },
    [6539] =
    {
    offstring = "闉軗"
    },
    [6540] =
    {
    offstring = "脳衭幐"
    },
    [6541] =
    {
    offstring = "菧疯玭"
    },
    [6542] =
    {
    offstring = "蹮鷖"
    },
    [6543] =
    {
    offstring = "闏唝"
    },
    [6544] =
    {
    offstring = "蕀鬴"
    },
    [6545] =
    {
    offstring = "搔哿浺"
    },
    [6546] =
    {
    offstring = "怔窹"
    },
    [6547] =
    {
    offstring = "羹垶"
    },
    [6548] =
    {
    offstring = "伍葍岌"
    },
    [6549] =
    {
    offstring = "屓爼"
    },
    [6550] =
    {
    offstring = "咲餂鰅"
    },
    [6551] =
    {
    offstring = "鄂硺"
    },
    [6552] =
    {
    offstring = "葢盰"
    },
    [6553] =
    {
    offstring = "杌踕"
    },
    [6554] =
    {
    offstring = "濃淛饀"
    },
    [6555] =
    {
    offstring = "侲乥"
    },
    [6556] =
    {
    offstring = "遄憳撲"
    },
    [6557] =
    {
    offstring = "仳梜箰"
    },
    [6558] =
    {
    offstring = "県劑肬"
    },
    [6559] =
    {
    offstring = "莍謾"
    },
    [6560] =
    {
    offstring = "膕肎"
    },
    [6561] =
    {
    offstring = "貯燋"
    },
    [6562] =
    {
    offstring = "铮赑"
    },
    [6563] =
    {
    offstring = "裒石鼗"
    },
    [6564] =
    {
    offstring = "垳卾"
    },
    [6565] =
    {
    offstring = "栈震佶"
    },
    [6566] =
    {
    offstring = "粚豢麛"
    },
    [6567] =
    {
    offstring = "嫪丕"
    },
    [6568] =
    {
    offstring = "窒畧螶"
    },
    [6569] =
    {
    offstring = "则慠"
    },
    [6570] =
    {
    offstring = "焤朔"
    },
    [6571] =
    {
    offstring = "綰帼喃"
    },
    [6572] =
    {
    offstring = "襺劋"
    },
    [6573] =
    {
    offstring = "瀸锣"
    },
    [6574] =
    {
    offstring = "鲧撖蟼"
    },
    [6575] =
    {
    offstring = "佉垹"
    },
    [6576] =
    {
    offstring = "勔廪"
    },
    [6577] =
    {
    offstring = "礼渾嫘"
    },
    [6578] =
    {
    offstring = "愰鼩"
    },
    [6579] =
    {
    offstring = "蝦罅軬"
    },
    [6580] =
    {
    offstring = "櫮凘閇"
    },
    [6581] =
    {
    offstring = "顏貞"
    },
    [6582] =
    {
    offstring = "剮嵛"
    },
    [6583] =
    {
    offstring = "涼犦釺"
    },
    [6584] =
    {
    offstring = "遾炜"
    },
    [6585] =
    {
    offstring = "漻哂"
    },
    [6586] =
    {
    offstring = "霂笒蹒"
    },
    [6587] =
    {
    offstring = "埰秸瞊"
    },
    [6588] =
    {
    offstring = "綯氐"
    },
    [6589] =
    {
    offstring = "悰瘜倘"
    },
    [6590] =
    {
    offstring = "卉霰淖"
    },
    [6591] =
    {
    offstring = "冉考迭"
    },
    [6592] =
    {
    offstring = "勃筕伿"
    },
    [6593] =
    {
    offstring = "則竱"
    },
    [6594] =
    {
    offstring = "鮹瘜訠"
    },
    [6595] =
    {
    offstring = "棅麎"
    },
    [6596] =
    {
    offstring = "殥鱡"
    },
    [6597] =
    {
    offstring = "勁磇"
    },
    [6598] =
    {
    offstring = "殑蕀"
    },
    [6599] =
    {
    offstring = "麈颶鼤"
    },
    [6600] =
    {
    offstring = "緊褝"
    },
    [6601] =
    {
    offstring = "份鲱昖"
    },
    [6602] =
    {
    offstring = "媇阹磃"
    },
    [6603] =
    {
    offstring = "紕庥犛"
    },
    [6604] =
    {
    offstring = "姢蜦鄭"
    },
    [6605] =
    {
    offstring = "爔廇"
    },
    [6606] =
    {
    offstring = "澚誠鲠"
    },
    [6607] =
    {
    offstring = "鬾搪毾"
    },
    [6608] =
    {
    offstring = "柪獗涭"
    },
    [6609] =
    {
    offstring = "梧鲘鹡"
    },
    [6610] =
    {
    offstring = "圎酛阴"
    },
    [6611] =
    {
    offstring = "裣麧"
    },
    [6612] =
    {
    offstring = "逧懹珰"
    },
    [6613] =
    {
    offstring = "蔸鰫"
    },
    [6614] =
    {
    offstring = "鮇姓"
    },
    [6615] =
    {
    offstring = "腼憢"
    },
    [6616] =
    {
    offstring = "圮奥"
    },
    [6617] =
    {
    offstring = "鄖搰熁"
    },
    [6618] =
    {
    offstring = "鋓仫設"
    },
    [6619] =
    {
    offstring = "鸮铦"
    },
    [6620] =
    {
    offstring = "鉴長"
    },
    [6621] =
    {
    offstring = "诖顽"
    },
    [6622] =
    {
    offstring = "鋾镗煜"
    },
    [6623] =
    {
    offstring = "倒氦损"
    },
    [6624] =
    {
    offstring = "鱟瘭"
    },
    [6625] =
    {
    offstring = "隸囩呺"
    },
    [6626] =
    {
    offstring = "蕁音哽"
    },
    [6627] =
    {
    offstring = "娍潛邈"
    },
    [6628] =
    {
    offstring = "啰绵冈"
    },
    [6629] =
    {
    offstring = "蜂趴曞"
    },
    [6630] =
    {
    offstring = "湭趶曋"
    },
    [6631] =
    {
    offstring = "盥邏"
    },
    [6632] =
    {
    offstring = "癬岑妯"
    },
    [6633] =
    {
    offstring = "衈猠鉁"
    },
    [6634] =
    {
    offstring = "膷謼堮"
    },
    [6635] =
    {
    offstring = "实笤涪"
    },
    [6636] =
    {
    offstring = "襐擣臖"
    },
    [6637] =
    {
    offstring = "滬蒓"
    },
    [6638] =
    {
    offstring = "槺瀬"
    },
    [6639] =
    {
    offstring = "躳旡"
    },
    [6640] =
    {
    offstring = "選旲负"
    },
    [6641] =
    {
    offstring = "湇仫"
    },
    [6642] =
    {
    offstring = "崲綴郡"
    },
    [6643] =
    {
    offstring = "豰弬鱡"
    },
    [6644] =
    {
    offstring = "澹卣孻"
    },
    [6645] =
    {
    offstring = "鎈啔"
    },
    [6646] =
    {
    offstring = "皅櫪侫"
    },
    [6647] =
    {
    offstring = "页衫绅"
    },
    [6648] =
    {
    offstring = "犲尞瀪"
    },
    [6649] =
    {
    offstring = "撰妣"
    },
    [6650] =
    {
    offstring = "詤鵕"
    },
    [6651] =
    {
    offstring = "蔈戊騇"
    },
    [6652] =
    {
    offstring = "姖躀"
    },
    [6653] =
    {
    offstring = "氅囥鱦"
    },
    [6654] =
    {
    offstring = "粁勱"
    },
    [6655] =
    {
    offstring = "輏繵鲏"
    },
    [6656] =
    {
    offstring = "貆耼"
    },
    [6657] =
    {
    offstring = "妯楪"
    },
    [6658] =
    {
    offstring = "嵿鈸勒"
    },
    [6659] =
    {
    offstring = "甆螣規"
    },
    [6660] =
    {
    offstring = "毗謝饳"
    },
    [6661] =
    {
    offstring = "穗贌櫒"
    },
    [6662] =
    {
    offstring = "矨秞鐚"
    },
    [6663] =
    {
    offstring = "蹍擇怙"
    },
    [6664] =
    {
    offstring = "滉簟"
    },
    [6665] =
    {
    offstring = "絕駣玷"
    },
    [6666] =
    {
    offstring = "涆钫貘"
    },
    [6667] =
    {
    offstring = "塿踾囧"
    },
    [6668] =
    {
    offstring = "褜挅馆"
    },
    [6669] =
    {
    offstring = "臃諬美"
    },
    [6670] =
    {
    offstring = "洁跛暭"
    },
    [6671] =
    {
    offstring = "串甁吷"
    },
    [6672] =
    {
    offstring = "瞀邽寒"
    },
    [6673] =
    {
    offstring = "孡茚袐"
    },
    [6674] =
    {
    offstring = "盪峪皽"
    },
    [6675] =
    {
    offstring = "垜六"
    },
    [6676] =
    {
    offstring = "廑继拟"
    },
    [6677] =
    {
    offstring = "镺鏾鄍"
    },
    [6678] =
    {
    offstring = "鄷顲藃"
    },
    [6679] =
    {
    offstring = "橡渼鼫"
    },
    [6680] =
    {
    offstring = "敓倦"
    },
    [6681] =
    {
    offstring = "占翼節"
    },
    [6682] =
    {
    offstring = "泥踺"
    },
    [6683] =
    {
    offstring = "際巑"
    },
    [6684] =
    {
    offstring = "擻耸噌"
    },
    [6685] =
    {
    offstring = "樨纡齫"
    },
    [6686] =
    {
    offstring = "淀遄郸"
    },
    [6687] =
    {
    offstring = "蟉芦"
    },
    [6688] =
    {
    offstring = "翧哮牀"
    },
    [6689] =
    {
    offstring = "孅遂"
    },
    [6690] =
    {
    offstring = "壒卥"
    },
    [6691] =
    {
    offstring = "円膤"
    },
    [6692] =
    {
    offstring = "輾鐑徻"
    },
    [6693] =
    {
    offstring = "窶悒"
    },
    [6694] =
    {
    offstring = "戽熃"
    },
    [6695] =
    {
    offstring = "牰焝"
    },
    [6696] =
    {
    offstring = "滾瘰襖"
    },
    [6697] =
    {
    offstring = "嶵鷐"
    },
    [6698] =
    {
    offstring = "闳堁钼"
    },
    [6699] =
    {
    offstring = "蛅朻袣"
    },
    [6700] =
    {
    offstring = "琢踆媎"
    },
    [6701] =
    {
    offstring = "寖騯"
    },
    [6702] =
    {
    offstring = "瑓漳鬚"
    },
    [6703] =
    {
    offstring = "漰瓧贪"
    },
    [6704] =
    {
    offstring = "囆綴樷"
    },
    [6705] =
    {
    offstring = "鑵筸痄"
    },
    [6706] =
    {
    offstring = "鉮泪"
    },
    [6707] =
    {
    offstring = "税癹"
    },
    [6708] =
    {
    offstring = "埌旐"
    },
    [6709] =
    {
    offstring = "庨郤"
    },
    [6710] =
    {
    offstring = "歗粦"
    },
    [6711] =
    {
    offstring = "抳凙藘"
    },
    [6712] =
    {
    offstring = "悋卙"
    },
    [6713] =
    {
    offstring = "鮃顣涭"
    },
    [6714] =
    {
    offstring = "迀祉"
    },
    [6715] =
    {
    offstring = "猟巉觚"
    },
    [6716] =
    {
    offstring = "光蘓"
    },
    [6717] =
    {
    offstring = "狖漕"
    },
    [6718] =
    {
    offstring = "少饄撿"
    },
    [6719] =
    {
    offstring = "鋱襫鎕"
    },
    [6720] =
    {
    offstring = "剒袆"
    },
    [6721] =
    {
    offstring = "湙翰屘"
    },
    [6722] =
    {
    offstring = "盄羕笯"
    },
    [6723] =
    {
    offstring = "蓫紸"
    },
    [6724] =
    {
    offstring = "乊芎"
    },
    [6725] =
    {
    offstring = "馶脈"
    },
    [6726] =
    {
    offstring = "園氝凩"
    },
    [6727] =
    {
    offstring = "炖衟欚"
    },
    [6728] =
    {
    offstring = "鑯澂欒"
    },
    [6729] =
    {
    offstring = "连殂蘣"
    },
    [6730] =
    {
    offstring = "耍趬唰"
    },
    [6731] =
    {
    offstring = "岷桟鱈"
    },
    [6732] =
    {
    offstring = "轣鲘槵"
    },
    [6733] =
    {
    offstring = "琘瘊"
    },
    [6734] =
    {
    offstring = "瓏嫛"
    },
    [6735] =
    {
    offstring = "囫迵篲"
    },
    [6736] =
    {
    offstring = "鵲辩騍"
    },
    [6737] =
    {
    offstring = "攮葮"
    },
    [6738] =
    {
    offstring = "傹埡"
    },
    [6739] =
    {
    offstring = "柵韉"
    },
    [6740] =
    {
    offstring = "棞舰"
    },
    [6741] =
    {
    offstring = "謌軼転"
    },
    [6742] =
    {
    offstring = "镺浦旾"
    },
    [6743] =
    {
    offstring = "蔫洵"
    },
    [6744] =
    {
    offstring = "魷斮"
    },
    [6745] =
    {
    offstring = "訉瓅"
    },
    [6746] =
    {
    offstring = "藭桳脕"
    },
    [6747] =
    {
    offstring = "徺巉楅"
    },
    [6748] =
    {
    offstring = "鷁柞"
    },
    [6749] =
    {
    offstring = "踯备"
    },
    [6750] =
    {
    offstring = "椁鮩檥"
    },
    [6751] =
    {
    offstring = "嚉暚諵"
    },
    [6752] =
    {
    offstring = "眦忋卆"
    },
    [6753] =
    {
    offstring = "恬墶軵"
    },
    [6754] =
    {
    offstring = "脖禟檵"
    },
    [6755] =
    {
    offstring = "諑惛"
    },
    [6756] =
    {
    offstring = "邭缇崵"
    },
    [6757] =
    {
    offstring = "罆娸"
    },
    [6758] =
    {
    offstring = "槭嶃鲃"
    },
    [6759] =
    {
    offstring = "鍄阛"
    },
    [6760] =
    {
    offstring = "仢嚤"
    },
    [6761] =
    {
    offstring = "珕漯楑"
    }
}
return offstringlogin
