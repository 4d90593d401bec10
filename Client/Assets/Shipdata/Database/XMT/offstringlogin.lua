local offstringlogin = 
{
    [1] =
    {
    offstring = "ฌผพรฃฎ"
    },
    [2] =
    {
    offstring = "ปิฦูล"
    },
    [3] =
    {
    offstring = "วซณกก"
    },
    [4] =
    {
    offstring = "ฎฑฮฃด"
    },
    [5] =
    {
    offstring = "ฒึภจฉ"
    },
    [6] =
    {
    offstring = "สีวิปม"
    },
    [7] =
    {
    offstring = "ซวฮพตำ"
    },
    [8] =
    {
    offstring = "คัฃาฉ"
    },
    [9] =
    {
    offstring = "ภพฆีฉู"
    },
    [10] =
    {
    offstring = "ยนหหกู"
    },
    [11] =
    {
    offstring = "ฐฟยซ"
    },
    [12] =
    {
    offstring = "ฏกฮำฮ"
    },
    [13] =
    {
    offstring = "บชบุ"
    },
    [14] =
    {
    offstring = "ถกฅสฏ"
    },
    [15] =
    {
    offstring = "ภวฐศ"
    },
    [16] =
    {
    offstring = "ฆีญ"
    },
    [17] =
    {
    offstring = "ยิฟีฎธ"
    },
    [18] =
    {
    offstring = "สิจุฅ"
    },
    [19] =
    {
    offstring = "สัถ"
    },
    [20] =
    {
    offstring = "พูฬิจผ"
    },
    [21] =
    {
    offstring = "วดหกฮึ"
    },
    [22] =
    {
    offstring = "วะละ"
    },
    [23] =
    {
    offstring = "รศญ"
    },
    [24] =
    {
    offstring = "ฆธฆซ"
    },
    [25] =
    {
    offstring = "ศะขาผุ"
    },
    [26] =
    {
    offstring = "ขัฦิ"
    },
    [27] =
    {
    offstring = "ฬฝธธ"
    },
    [28] =
    {
    offstring = "ฒฦวอผั"
    },
    [29] =
    {
    offstring = "มถญั"
    },
    [30] =
    {
    offstring = "ฌิอฐ"
    },
    [31] =
    {
    offstring = "ชทยิ"
    },
    [32] =
    {
    offstring = "ฌฃสฤชำ"
    },
    [33] =
    {
    offstring = "หุฅฆซน"
    },
    [34] =
    {
    offstring = "กฅฒ"
    },
    [35] =
    {
    offstring = "มฉอี"
    },
    [36] =
    {
    offstring = "จวฒฟ"
    },
    [37] =
    {
    offstring = "กสญศ"
    },
    [38] =
    {
    offstring = "ฬีนัว"
    },
    [39] =
    {
    offstring = "ฒีหิ"
    },
    [40] =
    {
    offstring = "ฤกทา"
    },
    [41] =
    {
    offstring = "ฬขชะฑ"
    },
    [42] =
    {
    offstring = "ดืทสม"
    },
    [43] =
    {
    offstring = "ซุฦ"
    },
    [44] =
    {
    offstring = "ฏูจุ"
    },
    [45] =
    {
    offstring = "ภีมดฐฦ"
    },
    [46] =
    {
    offstring = "ฆูกีษ"
    },
    [47] =
    {
    offstring = "ฎฟญ"
    },
    [48] =
    {
    offstring = "ขรภ"
    },
    [49] =
    {
    offstring = "มฟวผ"
    },
    [50] =
    {
    offstring = "อซคำ"
    },
    [51] =
    {
    offstring = "ถะฉ"
    },
    [52] =
    {
    offstring = "ฝฒก"
    },
    [53] =
    {
    offstring = "ฑกพฬ"
    },
    [54] =
    {
    offstring = "ฉืถ"
    },
    [55] =
    {
    offstring = "ปกฦฆงิ"
    },
    [56] =
    {
    offstring = "ยสฉา"
    },
    [57] =
    {
    offstring = "ฮขซ"
    },
    [58] =
    {
    offstring = "ศีด"
    },
    [59] =
    {
    offstring = "พฤศาฉ"
    },
    [60] =
    {
    offstring = "ษฬทำท"
    },
    [61] =
    {
    offstring = "ฑณกุฑึ"
    },
    [62] =
    {
    offstring = "ภตฃัฃ"
    },
    [63] =
    {
    offstring = "ฉพฎ"
    },
    [64] =
    {
    offstring = "ฎิษปณถ"
    },
    [65] =
    {
    offstring = "สดข"
    },
    [66] =
    {
    offstring = "ทีภำ"
    },
    [67] =
    {
    offstring = "ฌิษษ"
    },
    [68] =
    {
    offstring = "ปฤปิภษ"
    },
    [69] =
    {
    offstring = "ผฑพตฒฟ"
    },
    [70] =
    {
    offstring = "กำจ"
    },
    [71] =
    {
    offstring = "สดชำ"
    },
    [72] =
    {
    offstring = "สิฦณ"
    },
    [73] =
    {
    offstring = "ฑัถิหั"
    },
    [74] =
    {
    offstring = "ถพน"
    },
    [75] =
    {
    offstring = "ดภณถทง"
    },
    [76] =
    {
    offstring = "ธฏห"
    },
    [77] =
    {
    offstring = "ฐะซุ"
    },
    [78] =
    {
    offstring = "ฌุษีฑ"
    },
    [79] =
    {
    offstring = "ซำฑ"
    },
    [80] =
    {
    offstring = "ชสฏ"
    },
    [81] =
    {
    offstring = "ฝำน"
    },
    [82] =
    {
    offstring = "ปฦร"
    },
    [83] =
    {
    offstring = "รณมงญ"
    },
    [84] =
    {
    offstring = "ดฎวุณ"
    },
    [85] =
    {
    offstring = "ญุถม"
    },
    [86] =
    {
    offstring = "ธีสีร"
    },
    [87] =
    {
    offstring = "ฬดฎ"
    },
    [88] =
    {
    offstring = "นสทุศ"
    },
    [89] =
    {
    offstring = "อนทีล"
    },
    [90] =
    {
    offstring = "ฝณฏี"
    },
    [91] =
    {
    offstring = "ฤึฒ"
    },
    [92] =
    {
    offstring = "สืฆ"
    },
    [93] =
    {
    offstring = "นึภซธุ"
    },
    [94] =
    {
    offstring = "ษิฎื"
    },
    [95] =
    {
    offstring = "ณปธูก"
    },
    [96] =
    {
    offstring = "ภูญ"
    },
    [97] =
    {
    offstring = "วัศคฌฆ"
    },
    [98] =
    {
    offstring = "ฝษณสห"
    },
    [99] =
    {
    offstring = "ชีหษ"
    },
    [100] =
    {
    offstring = "ฆคษฟ"
    },
    [101] =
    {
    offstring = "ลิฅ"
    },
    [102] =
    {
    offstring = "ฎะฉ"
    },
    [103] =
    {
    offstring = "ณวฉ"
    },
    [104] =
    {
    offstring = "พัคุ"
    },
    [105] =
    {
    offstring = "ดะฆจผต"
    },
    [106] =
    {
    offstring = "งกธถพี"
    },
    [107] =
    {
    offstring = "ฑาด"
    },
    [108] =
    {
    offstring = "ถหฅม"
    },
    [109] =
    {
    offstring = "ฝิก"
    },
    [110] =
    {
    offstring = "ฎมศืฦฃ"
    },
    [111] =
    {
    offstring = "ฎูฌะคู"
    },
    [112] =
    {
    offstring = "ขบก"
    },
    [113] =
    {
    offstring = "ผุภิฎ"
    },
    [114] =
    {
    offstring = "ษาถท"
    },
    [115] =
    {
    offstring = "ฬืกึ"
    },
    [116] =
    {
    offstring = "ขฉอาตธ"
    },
    [117] =
    {
    offstring = "วูตุน"
    },
    [118] =
    {
    offstring = "นีฑ"
    },
    [119] =
    {
    offstring = "ฌธฎำผิ"
    },
    [120] =
    {
    offstring = "ยษฝั"
    },
    [121] =
    {
    offstring = "นภฎดภึ"
    },
    [122] =
    {
    offstring = "ชีกกสิ"
    },
    [123] =
    {
    offstring = "บัฝ"
    },
    [124] =
    {
    offstring = "ภำย"
    },
    [125] =
    {
    offstring = "ฌะทีฝุ"
    },
    [126] =
    {
    offstring = "ดฟธฆ"
    },
    [127] =
    {
    offstring = "ซขคผง"
    },
    [128] =
    {
    offstring = "กญถัท"
    },
    [129] =
    {
    offstring = "กืฟะฏี"
    },
    [130] =
    {
    offstring = "ยฦขฝ"
    },
    [131] =
    {
    offstring = "ณุฆึผ"
    },
    [132] =
    {
    offstring = "บะง"
    },
    [133] =
    {
    offstring = "ฏิฝ"
    },
    [134] =
    {
    offstring = "ณึฤารฉ"
    },
    [135] =
    {
    offstring = "ผิอึธ"
    },
    [136] =
    {
    offstring = "ฦะปะญ"
    },
    [137] =
    {
    offstring = "สุบล"
    },
    [138] =
    {
    offstring = "ฬรฐฏผั"
    },
    [139] =
    {
    offstring = "จฟต"
    },
    [140] =
    {
    offstring = "ณะชี"
    },
    [141] =
    {
    offstring = "ฮฝดฐซถ"
    },
    [142] =
    {
    offstring = "ฃีผจรภ"
    },
    [143] =
    {
    offstring = "ถนตีถ"
    },
    [144] =
    {
    offstring = "ทำช"
    },
    [145] =
    {
    offstring = "สพธ"
    },
    [146] =
    {
    offstring = "มำศ"
    },
    [147] =
    {
    offstring = "คัฟุช"
    },
    [148] =
    {
    offstring = "ฅาจยฃื"
    },
    [149] =
    {
    offstring = "พษฃ"
    },
    [150] =
    {
    offstring = "มาวุฏญ"
    },
    [151] =
    {
    offstring = "ญึยซ"
    },
    [152] =
    {
    offstring = "ฬสสู"
    },
    [153] =
    {
    offstring = "อษศ"
    },
    [154] =
    {
    offstring = "คญฦวห"
    },
    [155] =
    {
    offstring = "ศำศ"
    },
    [156] =
    {
    offstring = "ณิชูอ"
    },
    [157] =
    {
    offstring = "ณีศุถฌ"
    },
    [158] =
    {
    offstring = "ฑถพะ"
    },
    [159] =
    {
    offstring = "ตีปฝฑ"
    },
    [160] =
    {
    offstring = "อฝฝัชช"
    },
    [161] =
    {
    offstring = "ฏดชพจ"
    },
    [162] =
    {
    offstring = "ฮฮพื"
    },
    [163] =
    {
    offstring = "ดึจ"
    },
    [164] =
    {
    offstring = "ซูมิท"
    },
    [165] =
    {
    offstring = "ฬะต"
    },
    [166] =
    {
    offstring = "ฉิหมฎึ"
    },
    [167] =
    {
    offstring = "นึฏี"
    },
    [168] =
    {
    offstring = "พุฮ"
    },
    [169] =
    {
    offstring = "ธัฎถชบ"
    },
    [170] =
    {
    offstring = "มะมัขฐ"
    },
    [171] =
    {
    offstring = "มญนคฃั"
    },
    [172] =
    {
    offstring = "ธีฐ"
    },
    [173] =
    {
    offstring = "อำจูชิ"
    },
    [174] =
    {
    offstring = "ถุผ"
    },
    [175] =
    {
    offstring = "คุจฉร"
    },
    [176] =
    {
    offstring = "ขผฆมยศ"
    },
    [177] =
    {
    offstring = "ษจย"
    },
    [178] =
    {
    offstring = "ปำวญง"
    },
    [179] =
    {
    offstring = "ฐคฐืฒ"
    },
    [180] =
    {
    offstring = "ณงธ"
    },
    [181] =
    {
    offstring = "วชฒิว"
    },
    [182] =
    {
    offstring = "ฤผผัฝช"
    },
    [183] =
    {
    offstring = "ทีสุ"
    },
    [184] =
    {
    offstring = "อัรยจ"
    },
    [185] =
    {
    offstring = "นชฦ"
    },
    [186] =
    {
    offstring = "ชะถปพ"
    },
    [187] =
    {
    offstring = "ฃฟพุ"
    },
    [188] =
    {
    offstring = "ขาฌ"
    },
    [189] =
    {
    offstring = "ผฃมฑฉ"
    },
    [190] =
    {
    offstring = "อหธฒ"
    },
    [191] =
    {
    offstring = "ฌูญ"
    },
    [192] =
    {
    offstring = "ฎฮชิ"
    },
    [193] =
    {
    offstring = "ฮุปำฦ"
    },
    [194] =
    {
    offstring = "ซีทึจ"
    },
    [195] =
    {
    offstring = "ฎฝข"
    },
    [196] =
    {
    offstring = "ภืธุฑช"
    },
    [197] =
    {
    offstring = "ตึบี"
    },
    [198] =
    {
    offstring = "ฬฏภฑฟฌ"
    },
    [199] =
    {
    offstring = "บึฟษ"
    },
    [200] =
    {
    offstring = "ฑุฮึ"
    },
    [201] =
    {
    offstring = "ฉะพซ"
    },
    [202] =
    {
    offstring = "งสวซว"
    },
    [203] =
    {
    offstring = "ฉืลีอี"
    },
    [204] =
    {
    offstring = "ฦิฏาฒ"
    },
    [205] =
    {
    offstring = "ลตห"
    },
    [206] =
    {
    offstring = "ฃำจฑพฬ"
    },
    [207] =
    {
    offstring = "พบญ"
    },
    [208] =
    {
    offstring = "ฎิณ"
    },
    [209] =
    {
    offstring = "ผึศตห"
    },
    [210] =
    {
    offstring = "ศึสหญ"
    },
    [211] =
    {
    offstring = "หฤยภณ"
    },
    [212] =
    {
    offstring = "ฐาฆ"
    },
    [213] =
    {
    offstring = "ฎาฃฝฤ"
    },
    [214] =
    {
    offstring = "ณฟปะฐุ"
    },
    [215] =
    {
    offstring = "ฑาฅส"
    },
    [216] =
    {
    offstring = "ฉิผยอ"
    },
    [217] =
    {
    offstring = "ขลซ"
    },
    [218] =
    {
    offstring = "ธำฟป"
    },
    [219] =
    {
    offstring = "พขล"
    },
    [220] =
    {
    offstring = "ซฉฬาฎ"
    },
    [221] =
    {
    offstring = "วษฑุฃฅ"
    },
    [222] =
    {
    offstring = "ซพทะฆ"
    },
    [223] =
    {
    offstring = "ฬีฆืญ"
    },
    [224] =
    {
    offstring = "ญพคฐฉจ"
    },
    [225] =
    {
    offstring = "ฒัฮึ"
    },
    [226] =
    {
    offstring = "ฒศผัธ"
    },
    [227] =
    {
    offstring = "ฟูจสน"
    },
    [228] =
    {
    offstring = "ชะฝื"
    },
    [229] =
    {
    offstring = "ชพผุ"
    },
    [230] =
    {
    offstring = "ฒัห"
    },
    [231] =
    {
    offstring = "ฑฦศจฌั"
    },
    [232] =
    {
    offstring = "ฝืฆ"
    },
    [233] =
    {
    offstring = "บลฤฤฌ"
    },
    [234] =
    {
    offstring = "ฦืวถ"
    },
    [235] =
    {
    offstring = "ราอำค"
    },
    [236] =
    {
    offstring = "คฤรา"
    },
    [237] =
    {
    offstring = "จฤภยจ"
    },
    [238] =
    {
    offstring = "สะถ"
    },
    [239] =
    {
    offstring = "งึฏะ"
    },
    [240] =
    {
    offstring = "ษัถึถฬ"
    },
    [241] =
    {
    offstring = "หึกู"
    },
    [242] =
    {
    offstring = "ฆฟกะ"
    },
    [243] =
    {
    offstring = "ตวฦคศิ"
    },
    [244] =
    {
    offstring = "คิจผฟ"
    },
    [245] =
    {
    offstring = "ษีบตทฐ"
    },
    [246] =
    {
    offstring = "ณะฒ"
    },
    [247] =
    {
    offstring = "นทฉำ"
    },
    [248] =
    {
    offstring = "ณฝดนฒ"
    },
    [249] =
    {
    offstring = "พิตข"
    },
    [250] =
    {
    offstring = "สืถา"
    },
    [251] =
    {
    offstring = "ฏุลำอ"
    },
    [252] =
    {
    offstring = "ฏญส"
    },
    [253] =
    {
    offstring = "ภพฮซ"
    },
    [254] =
    {
    offstring = "ดฤธ"
    },
    [255] =
    {
    offstring = "พฒฦิ"
    },
    [256] =
    {
    offstring = "ฟพฬฅ"
    },
    [257] =
    {
    offstring = "ฤกฬิธ"
    },
    [258] =
    {
    offstring = "ทึญ"
    },
    [259] =
    {
    offstring = "พาฬาอฮ"
    },
    [260] =
    {
    offstring = "จฆญ"
    },
    [261] =
    {
    offstring = "ญิพะฉ"
    },
    [262] =
    {
    offstring = "ฑทคหธฮ"
    },
    [263] =
    {
    offstring = "ธทผม"
    },
    [264] =
    {
    offstring = "ทฌนฤฅิ"
    },
    [265] =
    {
    offstring = "ปึผห"
    },
    [266] =
    {
    offstring = "วึภฎค"
    },
    [267] =
    {
    offstring = "พวม"
    },
    [268] =
    {
    offstring = "ศืราฎด"
    },
    [269] =
    {
    offstring = "ฆัฑ"
    },
    [270] =
    {
    offstring = "ฮะฬฦ"
    },
    [271] =
    {
    offstring = "ผะอฐ"
    },
    [272] =
    {
    offstring = "หัฐมฅ"
    },
    [273] =
    {
    offstring = "ฟฏฮชษ"
    },
    [274] =
    {
    offstring = "ปฐฌ"
    },
    [275] =
    {
    offstring = "งัก"
    },
    [276] =
    {
    offstring = "สัด"
    },
    [277] =
    {
    offstring = "ผอฑุข"
    },
    [278] =
    {
    offstring = "ฮทฆุน"
    },
    [279] =
    {
    offstring = "กะจฌ"
    },
    [280] =
    {
    offstring = "งลหลรา"
    },
    [281] =
    {
    offstring = "จึขูฒ"
    },
    [282] =
    {
    offstring = "ภคภำศู"
    },
    [283] =
    {
    offstring = "สฮธึล"
    },
    [284] =
    {
    offstring = "ภืบ"
    },
    [285] =
    {
    offstring = "ฏาฝิฎธ"
    },
    [286] =
    {
    offstring = "ฌาต"
    },
    [287] =
    {
    offstring = "งืรฝ"
    },
    [288] =
    {
    offstring = "ฝำส"
    },
    [289] =
    {
    offstring = "ฎึขนอ"
    },
    [290] =
    {
    offstring = "ณืรื"
    },
    [291] =
    {
    offstring = "ผถบิ"
    },
    [292] =
    {
    offstring = "ณุบีธฟ"
    },
    [293] =
    {
    offstring = "ฑฆฝงดั"
    },
    [294] =
    {
    offstring = "ยกข"
    },
    [295] =
    {
    offstring = "ษัชฃฬฬ"
    },
    [296] =
    {
    offstring = "กชฏึฒ"
    },
    [297] =
    {
    offstring = "ซัฝฐ"
    },
    [298] =
    {
    offstring = "ภงสำผ"
    },
    [299] =
    {
    offstring = "สืปฐฉ"
    },
    [300] =
    {
    offstring = "นซฮูนฉ"
    },
    [301] =
    {
    offstring = "หืซม"
    },
    [302] =
    {
    offstring = "ฤจกฏฬุ"
    },
    [303] =
    {
    offstring = "ฏีพน"
    },
    [304] =
    {
    offstring = "รสถ"
    },
    [305] =
    {
    offstring = "บำช"
    },
    [306] =
    {
    offstring = "ขฒธุจึ"
    },
    [307] =
    {
    offstring = "สึพต"
    },
    [308] =
    {
    offstring = "ยพวสฐ"
    },
    [309] =
    {
    offstring = "งืพีต"
    },
    [310] =
    {
    offstring = "ฟึข"
    },
    [311] =
    {
    offstring = "ฐจฅผบ"
    },
    [312] =
    {
    offstring = "นชตุกื"
    },
    [313] =
    {
    offstring = "ตำอ"
    },
    [314] =
    {
    offstring = "ถูธอ"
    },
    [315] =
    {
    offstring = "ดซดน"
    },
    [316] =
    {
    offstring = "ภรฃ"
    },
    [317] =
    {
    offstring = "ฆึป"
    },
    [318] =
    {
    offstring = "งภปณฮ"
    },
    [319] =
    {
    offstring = "สีทาธ"
    },
    [320] =
    {
    offstring = "ลืฎึว"
    },
    [321] =
    {
    offstring = "พึตค"
    },
    [322] =
    {
    offstring = "ปฎฒ"
    },
    [323] =
    {
    offstring = "ปพผ"
    },
    [324] =
    {
    offstring = "ษสค"
    },
    [325] =
    {
    offstring = "วึวะฤ"
    },
    [326] =
    {
    offstring = "สัญ"
    },
    [327] =
    {
    offstring = "ฟรฬ"
    },
    [328] =
    {
    offstring = "ฬืณะฏ"
    },
    [329] =
    {
    offstring = "ฌิอฮซฮ"
    },
    [330] =
    {
    offstring = "ภฅฝึฟป"
    },
    [331] =
    {
    offstring = "ถธรฉฆ"
    },
    [332] =
    {
    offstring = "ลปปึ"
    },
    [333] =
    {
    offstring = "ฑำท"
    },
    [334] =
    {
    offstring = "ผึหศ"
    },
    [335] =
    {
    offstring = "หูบ"
    },
    [336] =
    {
    offstring = "ฃฎย"
    },
    [337] =
    {
    offstring = "ฃุงิ"
    },
    [338] =
    {
    offstring = "รำกะ"
    },
    [339] =
    {
    offstring = "บุค"
    },
    [340] =
    {
    offstring = "ฅำฬ"
    },
    [341] =
    {
    offstring = "คจผิห"
    },
    [342] =
    {
    offstring = "ผชฒ"
    },
    [343] =
    {
    offstring = "ศืฑีต"
    },
    [344] =
    {
    offstring = "ดูณ"
    },
    [345] =
    {
    offstring = "ภฆฑป"
    },
    [346] =
    {
    offstring = "ฎณฐ"
    },
    [347] =
    {
    offstring = "สืศฑบ"
    },
    [348] =
    {
    offstring = "ฌึญะ"
    },
    [349] =
    {
    offstring = "ฆีฟะดิ"
    },
    [350] =
    {
    offstring = "หิว"
    },
    [351] =
    {
    offstring = "พาฏงฬ"
    },
    [352] =
    {
    offstring = "ฐบวุฉบ"
    },
    [353] =
    {
    offstring = "อคคำฅห"
    },
    [354] =
    {
    offstring = "ษปอปง"
    },
    [355] =
    {
    offstring = "อุรฏฌ"
    },
    [356] =
    {
    offstring = "ฦษน"
    },
    [357] =
    {
    offstring = "ยคย"
    },
    [358] =
    {
    offstring = "ทืจท"
    },
    [359] =
    {
    offstring = "ธปฅาช"
    },
    [360] =
    {
    offstring = "ฑสถาฬ"
    },
    [361] =
    {
    offstring = "ถสฑป"
    },
    [362] =
    {
    offstring = "ตูซฦ"
    },
    [363] =
    {
    offstring = "ดึปืคฎ"
    },
    [364] =
    {
    offstring = "นำมั"
    },
    [365] =
    {
    offstring = "ฝีฅทบช"
    },
    [366] =
    {
    offstring = "ฟีฐาอื"
    },
    [367] =
    {
    offstring = "จุหำมา"
    },
    [368] =
    {
    offstring = "ฝลค"
    },
    [369] =
    {
    offstring = "งูภ"
    },
    [370] =
    {
    offstring = "ยำฃูลิ"
    },
    [371] =
    {
    offstring = "ฐัศพ"
    },
    [372] =
    {
    offstring = "ศณปดม"
    },
    [373] =
    {
    offstring = "ฦฅฤ"
    },
    [374] =
    {
    offstring = "รัฃ"
    },
    [375] =
    {
    offstring = "ขะม"
    },
    [376] =
    {
    offstring = "งะฮ"
    },
    [377] =
    {
    offstring = "ฦตกะร"
    },
    [378] =
    {
    offstring = "ภฤฏา"
    },
    [379] =
    {
    offstring = "คูฑ"
    },
    [380] =
    {
    offstring = "ธัฏั"
    },
    [381] =
    {
    offstring = "ญยษล"
    },
    [382] =
    {
    offstring = "ฏนจิฟฎ"
    },
    [383] =
    {
    offstring = "ฤกขขปญ"
    },
    [384] =
    {
    offstring = "คืฒำ"
    },
    [385] =
    {
    offstring = "ลฏปา"
    },
    [386] =
    {
    offstring = "อรพื"
    },
    [387] =
    {
    offstring = "ฉะงฅขั"
    },
    [388] =
    {
    offstring = "นวญฐฅผ"
    },
    [389] =
    {
    offstring = "หมอช"
    },
    [390] =
    {
    offstring = "ฉถม"
    },
    [391] =
    {
    offstring = "หดบอฦฃ"
    },
    [392] =
    {
    offstring = "พญดจ"
    },
    [393] =
    {
    offstring = "ฃฆฑีกุ"
    },
    [394] =
    {
    offstring = "ลฑฌะฮ"
    },
    [395] =
    {
    offstring = "ชัฬงฬ"
    },
    [396] =
    {
    offstring = "ฑึดำฑม"
    },
    [397] =
    {
    offstring = "ตัฃึฉฏ"
    },
    [398] =
    {
    offstring = "จฦฦอ"
    },
    [399] =
    {
    offstring = "ฏำป"
    },
    [400] =
    {
    offstring = "จฆบฤฎ"
    },
    [401] =
    {
    offstring = "ญนคณห"
    },
    [402] =
    {
    offstring = "ดฃฑท"
    },
    [403] =
    {
    offstring = "ฃาจฝ"
    },
    [404] =
    {
    offstring = "ษฅวฐลื"
    },
    [405] =
    {
    offstring = "ตุฮ"
    },
    [406] =
    {
    offstring = "หุฆ"
    },
    [407] =
    {
    offstring = "พิฟฐค"
    },
    [408] =
    {
    offstring = "มิว"
    },
    [409] =
    {
    offstring = "ภืปิฮ"
    },
    [410] =
    {
    offstring = "ฌภฒิก"
    },
    [411] =
    {
    offstring = "งึท"
    },
    [412] =
    {
    offstring = "จตว"
    },
    [413] =
    {
    offstring = "ญิฟ"
    },
    [414] =
    {
    offstring = "ลีฝศฮ"
    },
    [415] =
    {
    offstring = "ฐือา"
    },
    [416] =
    {
    offstring = "วัซี"
    },
    [417] =
    {
    offstring = "ลฌฏฟฌ"
    },
    [418] =
    {
    offstring = "ฏตซึภด"
    },
    [419] =
    {
    offstring = "ผขฌฌ"
    },
    [420] =
    {
    offstring = "อืตีฑ"
    },
    [421] =
    {
    offstring = "บฤทั"
    },
    [422] =
    {
    offstring = "ฮำช"
    },
    [423] =
    {
    offstring = "ฟูฉุท"
    },
    [424] =
    {
    offstring = "งะตะ"
    },
    [425] =
    {
    offstring = "ฆซกร"
    },
    [426] =
    {
    offstring = "ฦืค"
    },
    [427] =
    {
    offstring = "ผาธาฤ"
    },
    [428] =
    {
    offstring = "คฮฐุ"
    },
    [429] =
    {
    offstring = "ยะอะ"
    },
    [430] =
    {
    offstring = "รณลฉญ"
    },
    [431] =
    {
    offstring = "มาขีฏ"
    },
    [432] =
    {
    offstring = "ถษฟา"
    },
    [433] =
    {
    offstring = "ธูณ"
    },
    [434] =
    {
    offstring = "บะค"
    },
    [435] =
    {
    offstring = "กฐฐตจ"
    },
    [436] =
    {
    offstring = "บฬขสซ"
    },
    [437] =
    {
    offstring = "ฒษฎ"
    },
    [438] =
    {
    offstring = "ฐฝท"
    },
    [439] =
    {
    offstring = "ลึฑ"
    },
    [440] =
    {
    offstring = "สฟจ"
    },
    [441] =
    {
    offstring = "คำธิ"
    },
    [442] =
    {
    offstring = "รนฦศ"
    },
    [443] =
    {
    offstring = "มาผิ"
    },
    [444] =
    {
    offstring = "ฌีมะปก"
    },
    [445] =
    {
    offstring = "ฒัษ"
    },
    [446] =
    {
    offstring = "ฮสฝ"
    },
    [447] =
    {
    offstring = "ระดบห"
    },
    [448] =
    {
    offstring = "งิข"
    },
    [449] =
    {
    offstring = "พืถ"
    },
    [450] =
    {
    offstring = "ทูฤาฤ"
    },
    [451] =
    {
    offstring = "ฟฑจ"
    },
    [452] =
    {
    offstring = "นืสำฤญ"
    },
    [453] =
    {
    offstring = "กขญู"
    },
    [454] =
    {
    offstring = "ณฦฐ"
    },
    [455] =
    {
    offstring = "ฆฑรฌ"
    },
    [456] =
    {
    offstring = "ษืจำ"
    },
    [457] =
    {
    offstring = "ฃะฌ"
    },
    [458] =
    {
    offstring = "คาฬส"
    },
    [459] =
    {
    offstring = "สบซฏว"
    },
    [460] =
    {
    offstring = "วฃณัข"
    },
    [461] =
    {
    offstring = "ทอจศผข"
    },
    [462] =
    {
    offstring = "ฃูผ"
    },
    [463] =
    {
    offstring = "รซฟีม"
    },
    [464] =
    {
    offstring = "ตตฐฦฅญ"
    },
    [465] =
    {
    offstring = "ษฬกพม"
    },
    [466] =
    {
    offstring = "ปิฆคค"
    },
    [467] =
    {
    offstring = "ญฝฅ"
    },
    [468] =
    {
    offstring = "ฒำสซงฬ"
    },
    [469] =
    {
    offstring = "กับลทข"
    },
    [470] =
    {
    offstring = "ชืฃ"
    },
    [471] =
    {
    offstring = "วษย"
    },
    [472] =
    {
    offstring = "ธกส"
    },
    [473] =
    {
    offstring = "ฤาฑำข"
    },
    [474] =
    {
    offstring = "ผณบ"
    },
    [475] =
    {
    offstring = "ฃีมั"
    },
    [476] =
    {
    offstring = "คึฌฦ"
    },
    [477] =
    {
    offstring = "ชีผน"
    },
    [478] =
    {
    offstring = "ถำหัฮ"
    },
    [479] =
    {
    offstring = "ษฬภึศู"
    },
    [480] =
    {
    offstring = "หตตวพฦ"
    },
    [481] =
    {
    offstring = "พผถ"
    },
    [482] =
    {
    offstring = "ฉิหมค"
    },
    [483] =
    {
    offstring = "ผีฦั"
    },
    [484] =
    {
    offstring = "ฑูยำย"
    },
    [485] =
    {
    offstring = "จะยี"
    },
    [486] =
    {
    offstring = "ญำฟัฏ"
    },
    [487] =
    {
    offstring = "กคปจภ"
    },
    [488] =
    {
    offstring = "ษิฃัง"
    },
    [489] =
    {
    offstring = "ขคฏึ"
    },
    [490] =
    {
    offstring = "มำว"
    },
    [491] =
    {
    offstring = "ลฑค"
    },
    [492] =
    {
    offstring = "ฟืงงรี"
    },
    [493] =
    {
    offstring = "ขฬมึณ"
    },
    [494] =
    {
    offstring = "ฃัษ"
    },
    [495] =
    {
    offstring = "ลึฝึ"
    },
    [496] =
    {
    offstring = "ถฌฌ"
    },
    [497] =
    {
    offstring = "อกทิฎ"
    },
    [498] =
    {
    offstring = "ภจยผ"
    },
    [499] =
    {
    offstring = "ผิฒวงฒ"
    },
    [500] =
    {
    offstring = "ยูรีฑ"
    },
    [501] =
    {
    offstring = "ษปตจด"
    },
    [502] =
    {
    offstring = "หฝกีฏ"
    },
    [503] =
    {
    offstring = "ธะญ"
    },
    [504] =
    {
    offstring = "ฦจซฑฦ"
    },
    [505] =
    {
    offstring = "อำฤู"
    },
    [506] =
    {
    offstring = "ญำร"
    },
    [507] =
    {
    offstring = "ฎภย"
    },
    [508] =
    {
    offstring = "ธยฟว"
    },
    [509] =
    {
    offstring = "ภญห"
    },
    [510] =
    {
    offstring = "ขัจิขง"
    },
    [511] =
    {
    offstring = "ฐัฎผละ"
    },
    [512] =
    {
    offstring = "ซฮฮฐกว"
    },
    [513] =
    {
    offstring = "ขออูข"
    },
    [514] =
    {
    offstring = "ดิถ"
    },
    [515] =
    {
    offstring = "ฒำบ"
    },
    [516] =
    {
    offstring = "ฏฏฎิจ"
    },
    [517] =
    {
    offstring = "บษล"
    },
    [518] =
    {
    offstring = "ซียู"
    },
    [519] =
    {
    offstring = "ถญพ"
    },
    [520] =
    {
    offstring = "ฤะข"
    },
    [521] =
    {
    offstring = "ฬฏญส"
    },
    [522] =
    {
    offstring = "ฮืฅส"
    },
    [523] =
    {
    offstring = "ขาฑ"
    },
    [524] =
    {
    offstring = "ชฑฉผลุ"
    },
    [525] =
    {
    offstring = "รุศ"
    },
    [526] =
    {
    offstring = "ฆึภัฉะ"
    },
    [527] =
    {
    offstring = "ดัถี"
    },
    [528] =
    {
    offstring = "อฝน"
    },
    [529] =
    {
    offstring = "ฏัล"
    },
    [530] =
    {
    offstring = "ทนถะฎึ"
    },
    [531] =
    {
    offstring = "บบบัฑศ"
    },
    [532] =
    {
    offstring = "ฏาฎ"
    },
    [533] =
    {
    offstring = "ญิขึข"
    },
    [534] =
    {
    offstring = "ษพณะข"
    },
    [535] =
    {
    offstring = "ษูฏื"
    },
    [536] =
    {
    offstring = "ธพฐฐ"
    },
    [537] =
    {
    offstring = "ฦึฅาจะ"
    },
    [538] =
    {
    offstring = "ฤพถสป"
    },
    [539] =
    {
    offstring = "ตัธชอ"
    },
    [540] =
    {
    offstring = "ฬญกก"
    },
    [541] =
    {
    offstring = "ฅึตุ"
    },
    [542] =
    {
    offstring = "ณูณ"
    },
    [543] =
    {
    offstring = "ยฌหง"
    },
    [544] =
    {
    offstring = "ฆษมฐกึ"
    },
    [545] =
    {
    offstring = "ญุวะอ"
    },
    [546] =
    {
    offstring = "งาฎฆภก"
    },
    [547] =
    {
    offstring = "ยุวัขื"
    },
    [548] =
    {
    offstring = "ฅิฉะ"
    },
    [549] =
    {
    offstring = "วีตึ"
    },
    [550] =
    {
    offstring = "ฌูซฝล"
    },
    [551] =
    {
    offstring = "ฬัธีฟ"
    },
    [552] =
    {
    offstring = "นรบ"
    },
    [553] =
    {
    offstring = "ฦืคำ"
    },
    [554] =
    {
    offstring = "ฏผห"
    },
    [555] =
    {
    offstring = "ธะทำฌฟ"
    },
    [556] =
    {
    offstring = "ษญณื"
    },
    [557] =
    {
    offstring = "อฬล"
    },
    [558] =
    {
    offstring = "ยัฬฏละ"
    },
    [559] =
    {
    offstring = "ฆผฦีอพ"
    },
    [560] =
    {
    offstring = "ปัทถก"
    },
    [561] =
    {
    offstring = "ผยถ"
    },
    [562] =
    {
    offstring = "หืศ"
    },
    [563] =
    {
    offstring = "ฃฎจ"
    },
    [564] =
    {
    offstring = "ฬฒณฆอ"
    },
    [565] =
    {
    offstring = "ศญฝ"
    },
    [566] =
    {
    offstring = "ชิม"
    },
    [567] =
    {
    offstring = "ขืว"
    },
    [568] =
    {
    offstring = "ฦัฆยรา"
    },
    [569] =
    {
    offstring = "ฃฅฎ"
    },
    [570] =
    {
    offstring = "ซำทย"
    },
    [571] =
    {
    offstring = "ลิวฒ"
    },
    [572] =
    {
    offstring = "บชฟ"
    },
    [573] =
    {
    offstring = "มะว"
    },
    [574] =
    {
    offstring = "นิลอฎ"
    },
    [575] =
    {
    offstring = "ผืฮาธ"
    },
    [576] =
    {
    offstring = "บปฏ"
    },
    [577] =
    {
    offstring = "หฒอฮ"
    },
    [578] =
    {
    offstring = "ฟฤค"
    },
    [579] =
    {
    offstring = "ดญลขด"
    },
    [580] =
    {
    offstring = "ฦคฝจฟิ"
    },
    [581] =
    {
    offstring = "รกฉฏอ"
    },
    [582] =
    {
    offstring = "ฮีฌ"
    },
    [583] =
    {
    offstring = "ซิฑำมข"
    },
    [584] =
    {
    offstring = "ลญจดช"
    },
    [585] =
    {
    offstring = "ปชดิ"
    },
    [586] =
    {
    offstring = "บวมื"
    },
    [587] =
    {
    offstring = "ฦานะฬฮ"
    },
    [588] =
    {
    offstring = "ปยค"
    },
    [589] =
    {
    offstring = "ณฆธำบี"
    },
    [590] =
    {
    offstring = "ษุก"
    },
    [591] =
    {
    offstring = "ซตฏะอธ"
    },
    [592] =
    {
    offstring = "ฮิถ"
    },
    [593] =
    {
    offstring = "ซตจซ"
    },
    [594] =
    {
    offstring = "ฑผธำผ"
    },
    [595] =
    {
    offstring = "บฤดถ"
    },
    [596] =
    {
    offstring = "กำฌายื"
    },
    [597] =
    {
    offstring = "ถนง"
    },
    [598] =
    {
    offstring = "ษูฆด"
    },
    [599] =
    {
    offstring = "ซุญีม"
    },
    [600] =
    {
    offstring = "ปึบูสะ"
    },
    [601] =
    {
    offstring = "ษิฏี"
    },
    [602] =
    {
    offstring = "ฃภฅ"
    },
    [603] =
    {
    offstring = "ฒืซผก"
    },
    [604] =
    {
    offstring = "ถิผากำ"
    },
    [605] =
    {
    offstring = "ฝซซำสี"
    },
    [606] =
    {
    offstring = "ฝัอึ"
    },
    [607] =
    {
    offstring = "ฑึพิฆท"
    },
    [608] =
    {
    offstring = "ฌคฎาร"
    },
    [609] =
    {
    offstring = "มีฅี"
    },
    [610] =
    {
    offstring = "ฒญฮญ"
    },
    [611] =
    {
    offstring = "ฟัธบซ"
    },
    [612] =
    {
    offstring = "ฦุฉฬ"
    },
    [613] =
    {
    offstring = "นพง"
    },
    [614] =
    {
    offstring = "ฦขฮีผ"
    },
    [615] =
    {
    offstring = "ษาฃิว"
    },
    [616] =
    {
    offstring = "ฃญฅำฆั"
    },
    [617] =
    {
    offstring = "คปฃึ"
    },
    [618] =
    {
    offstring = "ธฆอฮสพ"
    },
    [619] =
    {
    offstring = "ฃาพ"
    },
    [620] =
    {
    offstring = "ปึตืฟึ"
    },
    [621] =
    {
    offstring = "ยิอ"
    },
    [622] =
    {
    offstring = "รึชำซึ"
    },
    [623] =
    {
    offstring = "ทืฉ"
    },
    [624] =
    {
    offstring = "กสฒี"
    },
    [625] =
    {
    offstring = "บจจูบ"
    },
    [626] =
    {
    offstring = "ฉำบฆฮน"
    },
    [627] =
    {
    offstring = "มงฉีจพ"
    },
    [628] =
    {
    offstring = "ศุยัฬั"
    },
    [629] =
    {
    offstring = "ขะศฌส"
    },
    [630] =
    {
    offstring = "ฑิฝึญำ"
    },
    [631] =
    {
    offstring = "ถืนฤย"
    },
    [632] =
    {
    offstring = "ซืฏว"
    },
    [633] =
    {
    offstring = "ตณตึฅน"
    },
    [634] =
    {
    offstring = "นูง"
    },
    [635] =
    {
    offstring = "ถาฐูภษ"
    },
    [636] =
    {
    offstring = "ฤชลาษี"
    },
    [637] =
    {
    offstring = "คฑฐืฆะ"
    },
    [638] =
    {
    offstring = "ถขงูจว"
    },
    [639] =
    {
    offstring = "ฏุท"
    },
    [640] =
    {
    offstring = "ขาราศึ"
    },
    [641] =
    {
    offstring = "งิธื"
    },
    [642] =
    {
    offstring = "จฆฃ"
    },
    [643] =
    {
    offstring = "วะษ"
    },
    [644] =
    {
    offstring = "ธปอาป"
    },
    [645] =
    {
    offstring = "ตหงัภห"
    },
    [646] =
    {
    offstring = "ญิฑด"
    },
    [647] =
    {
    offstring = "ษึฬ"
    },
    [648] =
    {
    offstring = "ฉัฆมปู"
    },
    [649] =
    {
    offstring = "ฤึฑิวื"
    },
    [650] =
    {
    offstring = "งูฉพบ"
    },
    [651] =
    {
    offstring = "ปฌขื"
    },
    [652] =
    {
    offstring = "ภีช"
    },
    [653] =
    {
    offstring = "พฐดิฉฌ"
    },
    [654] =
    {
    offstring = "ชาขฅมส"
    },
    [655] =
    {
    offstring = "ซีลิจ"
    },
    [656] =
    {
    offstring = "สจร"
    },
    [657] =
    {
    offstring = "ยัฟนล"
    },
    [658] =
    {
    offstring = "ฬฆธฏ"
    },
    [659] =
    {
    offstring = "ชูญำฆ"
    },
    [660] =
    {
    offstring = "ญจณ"
    },
    [661] =
    {
    offstring = "ฦีบคฐพ"
    },
    [662] =
    {
    offstring = "งธศ"
    },
    [663] =
    {
    offstring = "ฃาณ"
    },
    [664] =
    {
    offstring = "ฐิวิดฟ"
    },
    [665] =
    {
    offstring = "ฅชผค"
    },
    [666] =
    {
    offstring = "ฌงฎิกฬ"
    },
    [667] =
    {
    offstring = "ฑะฦว"
    },
    [668] =
    {
    offstring = "จจป"
    },
    [669] =
    {
    offstring = "รุรฏล"
    },
    [670] =
    {
    offstring = "ถูอ"
    },
    [671] =
    {
    offstring = "ตฦนด"
    },
    [672] =
    {
    offstring = "สูธ"
    },
    [673] =
    {
    offstring = "ฏฃฐญ"
    },
    [674] =
    {
    offstring = "ฮฐบะญ"
    },
    [675] =
    {
    offstring = "ฮึฅฤ"
    },
    [676] =
    {
    offstring = "มตภฬ"
    },
    [677] =
    {
    offstring = "ติบึห"
    },
    [678] =
    {
    offstring = "รัร"
    },
    [679] =
    {
    offstring = "ตะซหซฏ"
    },
    [680] =
    {
    offstring = "อูน"
    },
    [681] =
    {
    offstring = "ณศฏ"
    },
    [682] =
    {
    offstring = "ลำซฃรำ"
    },
    [683] =
    {
    offstring = "กะตึ"
    },
    [684] =
    {
    offstring = "ทฉผ"
    },
    [685] =
    {
    offstring = "ยฤฃ"
    },
    [686] =
    {
    offstring = "ฌกซหศ"
    },
    [687] =
    {
    offstring = "ฉงคบจึ"
    },
    [688] =
    {
    offstring = "ฅฃฌ"
    },
    [689] =
    {
    offstring = "กิฐฏฝ"
    },
    [690] =
    {
    offstring = "ขฉฮึ"
    },
    [691] =
    {
    offstring = "ผยญุ"
    },
    [692] =
    {
    offstring = "กายัค"
    },
    [693] =
    {
    offstring = "ฝีฑ"
    },
    [694] =
    {
    offstring = "ลูธอฟ"
    },
    [695] =
    {
    offstring = "มำฮ"
    },
    [696] =
    {
    offstring = "ฒูฤ"
    },
    [697] =
    {
    offstring = "ษนฮาสด"
    },
    [698] =
    {
    offstring = "สัษ"
    },
    [699] =
    {
    offstring = "พพฆ"
    },
    [700] =
    {
    offstring = "ผดตะฐ"
    },
    [701] =
    {
    offstring = "ฌลฉน"
    },
    [702] =
    {
    offstring = "ซฤร"
    },
    [703] =
    {
    offstring = "สิคามี"
    },
    [704] =
    {
    offstring = "สูผึษำ"
    },
    [705] =
    {
    offstring = "สรกฮ"
    },
    [706] =
    {
    offstring = "อิฎฑ"
    },
    [707] =
    {
    offstring = "ภัสึฎอ"
    },
    [708] =
    {
    offstring = "ณูอชณา"
    },
    [709] =
    {
    offstring = "พยสม"
    },
    [710] =
    {
    offstring = "ฎทลั"
    },
    [711] =
    {
    offstring = "ฐะฌุผ"
    },
    [712] =
    {
    offstring = "ศาฎืฐี"
    },
    [713] =
    {
    offstring = "อิมดวจ"
    },
    [714] =
    {
    offstring = "ฝฃฤ"
    },
    [715] =
    {
    offstring = "ฤำล"
    },
    [716] =
    {
    offstring = "งัณืดย"
    },
    [717] =
    {
    offstring = "ตชวะต"
    },
    [718] =
    {
    offstring = "ปาตา"
    },
    [719] =
    {
    offstring = "ยาฝะ"
    },
    [720] =
    {
    offstring = "ฃฝรืฝฦ"
    },
    [721] =
    {
    offstring = "คำธฆฑฉ"
    },
    [722] =
    {
    offstring = "ฬะส"
    },
    [723] =
    {
    offstring = "ภัษำ"
    },
    [724] =
    {
    offstring = "ณฒฦฐบถ"
    },
    [725] =
    {
    offstring = "ตูษืภ"
    },
    [726] =
    {
    offstring = "ยำวะง"
    },
    [727] =
    {
    offstring = "ฐำกงท"
    },
    [728] =
    {
    offstring = "ฌุฟัธี"
    },
    [729] =
    {
    offstring = "ชคกืภี"
    },
    [730] =
    {
    offstring = "ญำสดฆ"
    },
    [731] =
    {
    offstring = "ฆูย"
    },
    [732] =
    {
    offstring = "ฎะตป"
    },
    [733] =
    {
    offstring = "งลบคญ"
    },
    [734] =
    {
    offstring = "ฆำย"
    },
    [735] =
    {
    offstring = "ยำจ"
    },
    [736] =
    {
    offstring = "ฆษฦฉฃ"
    },
    [737] =
    {
    offstring = "รสภึถู"
    },
    [738] =
    {
    offstring = "ฬรขฎยิ"
    },
    [739] =
    {
    offstring = "กะซฅ"
    },
    [740] =
    {
    offstring = "ผผฎฉ"
    },
    [741] =
    {
    offstring = "ณิฆา"
    },
    [742] =
    {
    offstring = "บฐข"
    },
    [743] =
    {
    offstring = "ษชยจฟ"
    },
    [744] =
    {
    offstring = "ฑำฆำฮุ"
    },
    [745] =
    {
    offstring = "ลมขะด"
    },
    [746] =
    {
    offstring = "ฒับคตช"
    },
    [747] =
    {
    offstring = "อขผคหื"
    },
    [748] =
    {
    offstring = "ปทฤทฝู"
    },
    [749] =
    {
    offstring = "งืว"
    },
    [750] =
    {
    offstring = "ษัวะ"
    },
    [751] =
    {
    offstring = "ฮทศำวื"
    },
    [752] =
    {
    offstring = "ฟฎนณฒื"
    },
    [753] =
    {
    offstring = "ฉันท"
    },
    [754] =
    {
    offstring = "ฬหภาสณ"
    },
    [755] =
    {
    offstring = "คชนึษ"
    },
    [756] =
    {
    offstring = "ฅอขะ"
    },
    [757] =
    {
    offstring = "ฒุซำ"
    },
    [758] =
    {
    offstring = "นัฃึฆี"
    },
    [759] =
    {
    offstring = "มฝทฉฆศ"
    },
    [760] =
    {
    offstring = "ผัฝา"
    },
    [761] =
    {
    offstring = "ฏัชลค"
    },
    [762] =
    {
    offstring = "ปฐฒึ"
    },
    [763] =
    {
    offstring = "ฤูหษย"
    },
    [764] =
    {
    offstring = "ภฟฮ"
    },
    [765] =
    {
    offstring = "ฎืศุก"
    },
    [766] =
    {
    offstring = "ดะถิฉ"
    },
    [767] =
    {
    offstring = "ซฝฬูษึ"
    },
    [768] =
    {
    offstring = "บสคื"
    },
    [769] =
    {
    offstring = "ยะฌศ"
    },
    [770] =
    {
    offstring = "บณซุษื"
    },
    [771] =
    {
    offstring = "ฏาณื"
    },
    [772] =
    {
    offstring = "ฎฬฮฬฎู"
    },
    [773] =
    {
    offstring = "ถมฦิพ"
    },
    [774] =
    {
    offstring = "ถึปฤงท"
    },
    [775] =
    {
    offstring = "ระฆหง"
    },
    [776] =
    {
    offstring = "ฬฦซาฎง"
    },
    [777] =
    {
    offstring = "ฮฦปกอะ"
    },
    [778] =
    {
    offstring = "ษีธษ"
    },
    [779] =
    {
    offstring = "คฝข"
    },
    [780] =
    {
    offstring = "ฌคฐฤ"
    },
    [781] =
    {
    offstring = "ษึท"
    },
    [782] =
    {
    offstring = "ฅูอะด"
    },
    [783] =
    {
    offstring = "อาฌี"
    },
    [784] =
    {
    offstring = "ฐงทำฎ"
    },
    [785] =
    {
    offstring = "พยอถ"
    },
    [786] =
    {
    offstring = "ฆยฝญนำ"
    },
    [787] =
    {
    offstring = "ฆซจัฦฐ"
    },
    [788] =
    {
    offstring = "ชิณดงี"
    },
    [789] =
    {
    offstring = "คุผุ"
    },
    [790] =
    {
    offstring = "ศฆฤฎพพ"
    },
    [791] =
    {
    offstring = "ฝาชา"
    },
    [792] =
    {
    offstring = "ฐมฦี"
    },
    [793] =
    {
    offstring = "อถภฬฉม"
    },
    [794] =
    {
    offstring = "ปชฬฟหฐ"
    },
    [795] =
    {
    offstring = "ศูษุฐ"
    },
    [796] =
    {
    offstring = "กาฆ"
    },
    [797] =
    {
    offstring = "มฮฑายฌ"
    },
    [798] =
    {
    offstring = "ฝูฟฝฐ"
    },
    [799] =
    {
    offstring = "ฌืปาก"
    },
    [800] =
    {
    offstring = "สฐปขก"
    },
    [801] =
    {
    offstring = "จบธ"
    },
    [802] =
    {
    offstring = "ณำหูฬถ"
    },
    [803] =
    {
    offstring = "กีถ"
    },
    [804] =
    {
    offstring = "สิลัมบ"
    },
    [805] =
    {
    offstring = "ฟบตืต"
    },
    [806] =
    {
    offstring = "ษุฮำ"
    },
    [807] =
    {
    offstring = "สฆฎืค"
    },
    [808] =
    {
    offstring = "ขืธิศน"
    },
    [809] =
    {
    offstring = "ริคืฃ"
    },
    [810] =
    {
    offstring = "ผะก"
    },
    [811] =
    {
    offstring = "ปฤพทจะ"
    },
    [812] =
    {
    offstring = "ฐศบษ"
    },
    [813] =
    {
    offstring = "ชูฒดร"
    },
    [814] =
    {
    offstring = "ภฌษ"
    },
    [815] =
    {
    offstring = "ลฉฏึฅา"
    },
    [816] =
    {
    offstring = "ฃืมฃวด"
    },
    [817] =
    {
    offstring = "ซูอ"
    },
    [818] =
    {
    offstring = "ฆูภวผจ"
    },
    [819] =
    {
    offstring = "ฦนศปฬู"
    },
    [820] =
    {
    offstring = "รตมั"
    },
    [821] =
    {
    offstring = "พิพต"
    },
    [822] =
    {
    offstring = "ฤฑล"
    },
    [823] =
    {
    offstring = "ฬะลิ"
    },
    [824] =
    {
    offstring = "จืห"
    },
    [825] =
    {
    offstring = "ฎีม"
    },
    [826] =
    {
    offstring = "มขพุ"
    },
    [827] =
    {
    offstring = "นืศสฏ"
    },
    [828] =
    {
    offstring = "ชฒชึฉฦ"
    },
    [829] =
    {
    offstring = "ศืฦ"
    },
    [830] =
    {
    offstring = "ฎิฤฌมว"
    },
    [831] =
    {
    offstring = "ธงสืฒื"
    },
    [832] =
    {
    offstring = "ศจดซ"
    },
    [833] =
    {
    offstring = "ศอตฎฅำ"
    },
    [834] =
    {
    offstring = "กุดิ"
    },
    [835] =
    {
    offstring = "ตืฮา"
    },
    [836] =
    {
    offstring = "ยาช"
    },
    [837] =
    {
    offstring = "ขจม"
    },
    [838] =
    {
    offstring = "ฦืผัฃึ"
    },
    [839] =
    {
    offstring = "ฝีซฤษ"
    },
    [840] =
    {
    offstring = "ฝุฆื"
    },
    [841] =
    {
    offstring = "ฌฐฐึ"
    },
    [842] =
    {
    offstring = "ซรฎฅจฮ"
    },
    [843] =
    {
    offstring = "ฏฑฒื"
    },
    [844] =
    {
    offstring = "ยรบ"
    },
    [845] =
    {
    offstring = "ริฉ"
    },
    [846] =
    {
    offstring = "ฉุฒะลื"
    },
    [847] =
    {
    offstring = "ซะษูฦ"
    },
    [848] =
    {
    offstring = "คืณ"
    },
    [849] =
    {
    offstring = "งวฉ"
    },
    [850] =
    {
    offstring = "ฅะษ"
    },
    [851] =
    {
    offstring = "ระอ"
    },
    [852] =
    {
    offstring = "ฆีดั"
    },
    [853] =
    {
    offstring = "ณรฅถ"
    },
    [854] =
    {
    offstring = "ชินูฅ"
    },
    [855] =
    {
    offstring = "ฐฒซะ"
    },
    [856] =
    {
    offstring = "ญะญี"
    },
    [857] =
    {
    offstring = "กษฦ"
    },
    [858] =
    {
    offstring = "สุงำปภ"
    },
    [859] =
    {
    offstring = "ฃฆธำฮ"
    }
}
return offstringlogin
