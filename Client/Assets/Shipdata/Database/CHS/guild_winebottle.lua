local guild_winebottle = 
{
    [1] =
    {
    once_drink_exp = {1,1,1,1,1,1},
    once_drink_benefity_exp = 1,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 1,
    quality2 = 1,
    quality3 = 1,
    quality4 = 1,
    quality5 = 1,
    quality6 = 1,
    exp_all = "=\"{\"&F2&\",\"&G2&\",\"&H2&\",\"&I2&\",\"&J2&\",\"&K2&\"}\""
    },
    [2] =
    {
    once_drink_exp = {1,1,1,1,1,1},
    once_drink_benefity_exp = 1,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 1,
    quality2 = 1,
    quality3 = 1,
    quality4 = 1,
    quality5 = 1,
    quality6 = 1,
    exp_all = "=\"{\"&F3&\",\"&G3&\",\"&H3&\",\"&I3&\",\"&J3&\",\"&K3&\"}\""
    },
    [3] =
    {
    once_drink_exp = {1,1,1,1,1,1},
    once_drink_benefity_exp = 1,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 1,
    quality2 = 1,
    quality3 = 1,
    quality4 = 1,
    quality5 = 1,
    quality6 = 1,
    exp_all = "=\"{\"&F4&\",\"&G4&\",\"&H4&\",\"&I4&\",\"&J4&\",\"&K4&\"}\""
    },
    [4] =
    {
    once_drink_exp = {1,1,1,1,1,1},
    once_drink_benefity_exp = 1,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 1,
    quality2 = 1,
    quality3 = 1,
    quality4 = 1,
    quality5 = 1,
    quality6 = 1,
    exp_all = "=\"{\"&F5&\",\"&G5&\",\"&H5&\",\"&I5&\",\"&J5&\",\"&K5&\"}\""
    },
    [5] =
    {
    once_drink_exp = {1,1,1,1,1,1},
    once_drink_benefity_exp = 1,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 1,
    quality2 = 1,
    quality3 = 1,
    quality4 = 1,
    quality5 = 1,
    quality6 = 1,
    exp_all = "=\"{\"&F6&\",\"&G6&\",\"&H6&\",\"&I6&\",\"&J6&\",\"&K6&\"}\""
    },
    [6] =
    {
    once_drink_exp = {1,1,1,1,1,1},
    once_drink_benefity_exp = 1,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 1,
    quality2 = 1,
    quality3 = 1,
    quality4 = 1,
    quality5 = 1,
    quality6 = 1,
    exp_all = "=\"{\"&F7&\",\"&G7&\",\"&H7&\",\"&I7&\",\"&J7&\",\"&K7&\"}\""
    },
    [7] =
    {
    once_drink_exp = {1,1,1,1,1,1},
    once_drink_benefity_exp = 1,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 1,
    quality2 = 1,
    quality3 = 1,
    quality4 = 1,
    quality5 = 1,
    quality6 = 1,
    exp_all = "=\"{\"&F8&\",\"&G8&\",\"&H8&\",\"&I8&\",\"&J8&\",\"&K8&\"}\""
    },
    [8] =
    {
    once_drink_exp = {1,1,1,1,1,1},
    once_drink_benefity_exp = 1,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 1,
    quality2 = 1,
    quality3 = 1,
    quality4 = 1,
    quality5 = 1,
    quality6 = 1,
    exp_all = "=\"{\"&F9&\",\"&G9&\",\"&H9&\",\"&I9&\",\"&J9&\",\"&K9&\"}\""
    },
    [9] =
    {
    once_drink_exp = {1,1,1,1,1,1},
    once_drink_benefity_exp = 1,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 1,
    quality2 = 1,
    quality3 = 1,
    quality4 = 1,
    quality5 = 1,
    quality6 = 1,
    exp_all = "=\"{\"&F10&\",\"&G10&\",\"&H10&\",\"&I10&\",\"&J10&\",\"&K10&\"}\""
    },
    [10] =
    {
    once_drink_exp = {1,2,2,2,2,2},
    once_drink_benefity_exp = 2,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 1,
    quality2 = 2,
    quality3 = 2,
    quality4 = 2,
    quality5 = 2,
    quality6 = 2,
    exp_all = "=\"{\"&F11&\",\"&G11&\",\"&H11&\",\"&I11&\",\"&J11&\",\"&K11&\"}\""
    },
    [11] =
    {
    once_drink_exp = {2,2,2,2,2,2},
    once_drink_benefity_exp = 2,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 2,
    quality2 = 2,
    quality3 = 2,
    quality4 = 2,
    quality5 = 2,
    quality6 = 2,
    exp_all = "=\"{\"&F12&\",\"&G12&\",\"&H12&\",\"&I12&\",\"&J12&\",\"&K12&\"}\""
    },
    [12] =
    {
    once_drink_exp = {2,2,2,2,2,2},
    once_drink_benefity_exp = 2,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 2,
    quality2 = 2,
    quality3 = 2,
    quality4 = 2,
    quality5 = 2,
    quality6 = 2,
    exp_all = "=\"{\"&F13&\",\"&G13&\",\"&H13&\",\"&I13&\",\"&J13&\",\"&K13&\"}\""
    },
    [13] =
    {
    once_drink_exp = {2,2,2,2,2,2},
    once_drink_benefity_exp = 2,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 2,
    quality2 = 2,
    quality3 = 2,
    quality4 = 2,
    quality5 = 2,
    quality6 = 2,
    exp_all = "=\"{\"&F14&\",\"&G14&\",\"&H14&\",\"&I14&\",\"&J14&\",\"&K14&\"}\""
    },
    [14] =
    {
    once_drink_exp = {2,2,2,2,3,3},
    once_drink_benefity_exp = 3,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 2,
    quality2 = 2,
    quality3 = 2,
    quality4 = 2,
    quality5 = 3,
    quality6 = 3,
    exp_all = "=\"{\"&F15&\",\"&G15&\",\"&H15&\",\"&I15&\",\"&J15&\",\"&K15&\"}\""
    },
    [15] =
    {
    once_drink_exp = {2,3,3,3,3,3},
    once_drink_benefity_exp = 3,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 2,
    quality2 = 3,
    quality3 = 3,
    quality4 = 3,
    quality5 = 3,
    quality6 = 3,
    exp_all = "=\"{\"&F16&\",\"&G16&\",\"&H16&\",\"&I16&\",\"&J16&\",\"&K16&\"}\""
    },
    [16] =
    {
    once_drink_exp = {3,3,3,3,3,3},
    once_drink_benefity_exp = 3,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 3,
    quality2 = 3,
    quality3 = 3,
    quality4 = 3,
    quality5 = 3,
    quality6 = 3,
    exp_all = "=\"{\"&F17&\",\"&G17&\",\"&H17&\",\"&I17&\",\"&J17&\",\"&K17&\"}\""
    },
    [17] =
    {
    once_drink_exp = {3,3,3,3,4,4},
    once_drink_benefity_exp = 4,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 3,
    quality2 = 3,
    quality3 = 3,
    quality4 = 3,
    quality5 = 4,
    quality6 = 4,
    exp_all = "=\"{\"&F18&\",\"&G18&\",\"&H18&\",\"&I18&\",\"&J18&\",\"&K18&\"}\""
    },
    [18] =
    {
    once_drink_exp = {3,4,4,4,4,4},
    once_drink_benefity_exp = 4,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 3,
    quality2 = 4,
    quality3 = 4,
    quality4 = 4,
    quality5 = 4,
    quality6 = 4,
    exp_all = "=\"{\"&F19&\",\"&G19&\",\"&H19&\",\"&I19&\",\"&J19&\",\"&K19&\"}\""
    },
    [19] =
    {
    once_drink_exp = {4,4,4,4,4,5},
    once_drink_benefity_exp = 5,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 4,
    quality2 = 4,
    quality3 = 4,
    quality4 = 4,
    quality5 = 4,
    quality6 = 5,
    exp_all = "=\"{\"&F20&\",\"&G20&\",\"&H20&\",\"&I20&\",\"&J20&\",\"&K20&\"}\""
    },
    [20] =
    {
    once_drink_exp = {4,4,5,5,5,5},
    once_drink_benefity_exp = 6,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 4,
    quality2 = 4,
    quality3 = 5,
    quality4 = 5,
    quality5 = 5,
    quality6 = 5,
    exp_all = "=\"{\"&F21&\",\"&G21&\",\"&H21&\",\"&I21&\",\"&J21&\",\"&K21&\"}\""
    },
    [21] =
    {
    once_drink_exp = {4,5,5,5,6,6},
    once_drink_benefity_exp = 6,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 4,
    quality2 = 5,
    quality3 = 5,
    quality4 = 5,
    quality5 = 6,
    quality6 = 6,
    exp_all = "=\"{\"&F22&\",\"&G22&\",\"&H22&\",\"&I22&\",\"&J22&\",\"&K22&\"}\""
    },
    [22] =
    {
    once_drink_exp = {5,5,6,6,6,7},
    once_drink_benefity_exp = 7,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 5,
    quality2 = 5,
    quality3 = 6,
    quality4 = 6,
    quality5 = 6,
    quality6 = 7,
    exp_all = "=\"{\"&F23&\",\"&G23&\",\"&H23&\",\"&I23&\",\"&J23&\",\"&K23&\"}\""
    },
    [23] =
    {
    once_drink_exp = {5,6,6,7,7,7},
    once_drink_benefity_exp = 8,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 5,
    quality2 = 6,
    quality3 = 6,
    quality4 = 7,
    quality5 = 7,
    quality6 = 7,
    exp_all = "=\"{\"&F24&\",\"&G24&\",\"&H24&\",\"&I24&\",\"&J24&\",\"&K24&\"}\""
    },
    [24] =
    {
    once_drink_exp = {6,7,7,8,8,8},
    once_drink_benefity_exp = 9,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 6,
    quality2 = 7,
    quality3 = 7,
    quality4 = 8,
    quality5 = 8,
    quality6 = 8,
    exp_all = "=\"{\"&F25&\",\"&G25&\",\"&H25&\",\"&I25&\",\"&J25&\",\"&K25&\"}\""
    },
    [25] =
    {
    once_drink_exp = {6,7,8,9,9,9},
    once_drink_benefity_exp = 10,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 6,
    quality2 = 7,
    quality3 = 8,
    quality4 = 9,
    quality5 = 9,
    quality6 = 9,
    exp_all = "=\"{\"&F26&\",\"&G26&\",\"&H26&\",\"&I26&\",\"&J26&\",\"&K26&\"}\""
    },
    [26] =
    {
    once_drink_exp = {7,8,9,10,10,10},
    once_drink_benefity_exp = 12,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 7,
    quality2 = 8,
    quality3 = 9,
    quality4 = 10,
    quality5 = 10,
    quality6 = 10,
    exp_all = "=\"{\"&F27&\",\"&G27&\",\"&H27&\",\"&I27&\",\"&J27&\",\"&K27&\"}\""
    },
    [27] =
    {
    once_drink_exp = {8,9,10,11,11,12},
    once_drink_benefity_exp = 13,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 8,
    quality2 = 9,
    quality3 = 10,
    quality4 = 11,
    quality5 = 11,
    quality6 = 12,
    exp_all = "=\"{\"&F28&\",\"&G28&\",\"&H28&\",\"&I28&\",\"&J28&\",\"&K28&\"}\""
    },
    [28] =
    {
    once_drink_exp = {9,10,11,12,13,13},
    once_drink_benefity_exp = 15,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 9,
    quality2 = 10,
    quality3 = 11,
    quality4 = 12,
    quality5 = 13,
    quality6 = 13,
    exp_all = "=\"{\"&F29&\",\"&G29&\",\"&H29&\",\"&I29&\",\"&J29&\",\"&K29&\"}\""
    },
    [29] =
    {
    once_drink_exp = {10,11,12,13,14,15},
    once_drink_benefity_exp = 17,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 10,
    quality2 = 11,
    quality3 = 12,
    quality4 = 13,
    quality5 = 14,
    quality6 = 15,
    exp_all = "=\"{\"&F30&\",\"&G30&\",\"&H30&\",\"&I30&\",\"&J30&\",\"&K30&\"}\""
    },
    [30] =
    {
    once_drink_exp = {11,13,14,15,16,17},
    once_drink_benefity_exp = 19,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 11,
    quality2 = 13,
    quality3 = 14,
    quality4 = 15,
    quality5 = 16,
    quality6 = 17,
    exp_all = "=\"{\"&F31&\",\"&G31&\",\"&H31&\",\"&I31&\",\"&J31&\",\"&K31&\"}\""
    },
    [31] =
    {
    once_drink_exp = {12,14,16,17,18,19},
    once_drink_benefity_exp = 21,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 12,
    quality2 = 14,
    quality3 = 16,
    quality4 = 17,
    quality5 = 18,
    quality6 = 19,
    exp_all = "=\"{\"&F32&\",\"&G32&\",\"&H32&\",\"&I32&\",\"&J32&\",\"&K32&\"}\""
    },
    [32] =
    {
    once_drink_exp = {13,15,17,19,20,21},
    once_drink_benefity_exp = 24,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 13,
    quality2 = 15,
    quality3 = 17,
    quality4 = 19,
    quality5 = 20,
    quality6 = 21,
    exp_all = "=\"{\"&F33&\",\"&G33&\",\"&H33&\",\"&I33&\",\"&J33&\",\"&K33&\"}\""
    },
    [33] =
    {
    once_drink_exp = {14,17,19,21,22,24},
    once_drink_benefity_exp = 27,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 14,
    quality2 = 17,
    quality3 = 19,
    quality4 = 21,
    quality5 = 22,
    quality6 = 24,
    exp_all = "=\"{\"&F34&\",\"&G34&\",\"&H34&\",\"&I34&\",\"&J34&\",\"&K34&\"}\""
    },
    [34] =
    {
    once_drink_exp = {16,19,22,23,25,27},
    once_drink_benefity_exp = 31,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 16,
    quality2 = 19,
    quality3 = 22,
    quality4 = 23,
    quality5 = 25,
    quality6 = 27,
    exp_all = "=\"{\"&F35&\",\"&G35&\",\"&H35&\",\"&I35&\",\"&J35&\",\"&K35&\"}\""
    },
    [35] =
    {
    once_drink_exp = {17,21,24,26,28,30},
    once_drink_benefity_exp = 35,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 17,
    quality2 = 21,
    quality3 = 24,
    quality4 = 26,
    quality5 = 28,
    quality6 = 30,
    exp_all = "=\"{\"&F36&\",\"&G36&\",\"&H36&\",\"&I36&\",\"&J36&\",\"&K36&\"}\""
    },
    [36] =
    {
    once_drink_exp = {19,24,27,29,32,33},
    once_drink_benefity_exp = 39,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 19,
    quality2 = 24,
    quality3 = 27,
    quality4 = 29,
    quality5 = 32,
    quality6 = 33,
    exp_all = "=\"{\"&F37&\",\"&G37&\",\"&H37&\",\"&I37&\",\"&J37&\",\"&K37&\"}\""
    },
    [37] =
    {
    once_drink_exp = {21,26,30,33,35,38},
    once_drink_benefity_exp = 45,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 21,
    quality2 = 26,
    quality3 = 30,
    quality4 = 33,
    quality5 = 35,
    quality6 = 38,
    exp_all = "=\"{\"&F38&\",\"&G38&\",\"&H38&\",\"&I38&\",\"&J38&\",\"&K38&\"}\""
    },
    [38] =
    {
    once_drink_exp = {23,29,33,37,40,42},
    once_drink_benefity_exp = 50,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 23,
    quality2 = 29,
    quality3 = 33,
    quality4 = 37,
    quality5 = 40,
    quality6 = 42,
    exp_all = "=\"{\"&F39&\",\"&G39&\",\"&H39&\",\"&I39&\",\"&J39&\",\"&K39&\"}\""
    },
    [39] =
    {
    once_drink_exp = {25,32,37,41,45,48},
    once_drink_benefity_exp = 57,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 25,
    quality2 = 32,
    quality3 = 37,
    quality4 = 41,
    quality5 = 45,
    quality6 = 48,
    exp_all = "=\"{\"&F40&\",\"&G40&\",\"&H40&\",\"&I40&\",\"&J40&\",\"&K40&\"}\""
    },
    [40] =
    {
    once_drink_exp = {28,36,42,46,50,53},
    once_drink_benefity_exp = 64,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 28,
    quality2 = 36,
    quality3 = 42,
    quality4 = 46,
    quality5 = 50,
    quality6 = 53,
    exp_all = "=\"{\"&F41&\",\"&G41&\",\"&H41&\",\"&I41&\",\"&J41&\",\"&K41&\"}\""
    },
    [41] =
    {
    once_drink_exp = {31,40,46,52,56,60},
    once_drink_benefity_exp = 73,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 31,
    quality2 = 40,
    quality3 = 46,
    quality4 = 52,
    quality5 = 56,
    quality6 = 60,
    exp_all = "=\"{\"&F42&\",\"&G42&\",\"&H42&\",\"&I42&\",\"&J42&\",\"&K42&\"}\""
    },
    [42] =
    {
    once_drink_exp = {34,44,52,58,63,68},
    once_drink_benefity_exp = 82,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 34,
    quality2 = 44,
    quality3 = 52,
    quality4 = 58,
    quality5 = 63,
    quality6 = 68,
    exp_all = "=\"{\"&F43&\",\"&G43&\",\"&H43&\",\"&I43&\",\"&J43&\",\"&K43&\"}\""
    },
    [43] =
    {
    once_drink_exp = {38,49,58,65,71,76},
    once_drink_benefity_exp = 93,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 38,
    quality2 = 49,
    quality3 = 58,
    quality4 = 65,
    quality5 = 71,
    quality6 = 76,
    exp_all = "=\"{\"&F44&\",\"&G44&\",\"&H44&\",\"&I44&\",\"&J44&\",\"&K44&\"}\""
    },
    [44] =
    {
    once_drink_exp = {41,55,65,73,79,85},
    once_drink_benefity_exp = 105,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 41,
    quality2 = 55,
    quality3 = 65,
    quality4 = 73,
    quality5 = 79,
    quality6 = 85,
    exp_all = "=\"{\"&F45&\",\"&G45&\",\"&H45&\",\"&I45&\",\"&J45&\",\"&K45&\"}\""
    },
    [45] =
    {
    once_drink_exp = {46,61,72,81,89,96},
    once_drink_benefity_exp = 119,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 46,
    quality2 = 61,
    quality3 = 72,
    quality4 = 81,
    quality5 = 89,
    quality6 = 96,
    exp_all = "=\"{\"&F46&\",\"&G46&\",\"&H46&\",\"&I46&\",\"&J46&\",\"&K46&\"}\""
    },
    [46] =
    {
    once_drink_exp = {50,68,80,91,100,108},
    once_drink_benefity_exp = 134,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 50,
    quality2 = 68,
    quality3 = 80,
    quality4 = 91,
    quality5 = 100,
    quality6 = 108,
    exp_all = "=\"{\"&F47&\",\"&G47&\",\"&H47&\",\"&I47&\",\"&J47&\",\"&K47&\"}\""
    },
    [47] =
    {
    once_drink_exp = {56,75,90,102,112,121},
    once_drink_benefity_exp = 152,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 56,
    quality2 = 75,
    quality3 = 90,
    quality4 = 102,
    quality5 = 112,
    quality6 = 121,
    exp_all = "=\"{\"&F48&\",\"&G48&\",\"&H48&\",\"&I48&\",\"&J48&\",\"&K48&\"}\""
    },
    [48] =
    {
    once_drink_exp = {61,84,100,114,126,136},
    once_drink_benefity_exp = 171,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 61,
    quality2 = 84,
    quality3 = 100,
    quality4 = 114,
    quality5 = 126,
    quality6 = 136,
    exp_all = "=\"{\"&F49&\",\"&G49&\",\"&H49&\",\"&I49&\",\"&J49&\",\"&K49&\"}\""
    },
    [49] =
    {
    once_drink_exp = {68,93,112,127,141,153},
    once_drink_benefity_exp = 194,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 68,
    quality2 = 93,
    quality3 = 112,
    quality4 = 127,
    quality5 = 141,
    quality6 = 153,
    exp_all = "=\"{\"&F50&\",\"&G50&\",\"&H50&\",\"&I50&\",\"&J50&\",\"&K50&\"}\""
    },
    [50] =
    {
    once_drink_exp = {75,103,125,143,158,172},
    once_drink_benefity_exp = 219,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 75,
    quality2 = 103,
    quality3 = 125,
    quality4 = 143,
    quality5 = 158,
    quality6 = 172,
    exp_all = "=\"{\"&F51&\",\"&G51&\",\"&H51&\",\"&I51&\",\"&J51&\",\"&K51&\"}\""
    },
    [51] =
    {
    once_drink_exp = {82,115,139,160,178,194},
    once_drink_benefity_exp = 248,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 82,
    quality2 = 115,
    quality3 = 139,
    quality4 = 160,
    quality5 = 178,
    quality6 = 194,
    exp_all = "=\"{\"&F52&\",\"&G52&\",\"&H52&\",\"&I52&\",\"&J52&\",\"&K52&\"}\""
    },
    [52] =
    {
    once_drink_exp = {91,127,155,179,199,218},
    once_drink_benefity_exp = 280,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 91,
    quality2 = 127,
    quality3 = 155,
    quality4 = 179,
    quality5 = 199,
    quality6 = 218,
    exp_all = "=\"{\"&F53&\",\"&G53&\",\"&H53&\",\"&I53&\",\"&J53&\",\"&K53&\"}\""
    },
    [53] =
    {
    once_drink_exp = {100,141,173,200,224,245},
    once_drink_benefity_exp = 316,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 100,
    quality2 = 141,
    quality3 = 173,
    quality4 = 200,
    quality5 = 224,
    quality6 = 245,
    exp_all = "=\"{\"&F54&\",\"&G54&\",\"&H54&\",\"&I54&\",\"&J54&\",\"&K54&\"}\""
    },
    [54] =
    {
    once_drink_exp = {110,157,193,224,251,275},
    once_drink_benefity_exp = 357,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 110,
    quality2 = 157,
    quality3 = 193,
    quality4 = 224,
    quality5 = 251,
    quality6 = 275,
    exp_all = "=\"{\"&F55&\",\"&G55&\",\"&H55&\",\"&I55&\",\"&J55&\",\"&K55&\"}\""
    },
    [55] =
    {
    once_drink_exp = {122,175,216,251,281,310},
    once_drink_benefity_exp = 404,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 122,
    quality2 = 175,
    quality3 = 216,
    quality4 = 251,
    quality5 = 281,
    quality6 = 310,
    exp_all = "=\"{\"&F56&\",\"&G56&\",\"&H56&\",\"&I56&\",\"&J56&\",\"&K56&\"}\""
    },
    [56] =
    {
    once_drink_exp = {134,194,241,280,316,348},
    once_drink_benefity_exp = 457,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 134,
    quality2 = 194,
    quality3 = 241,
    quality4 = 280,
    quality5 = 316,
    quality6 = 348,
    exp_all = "=\"{\"&F57&\",\"&G57&\",\"&H57&\",\"&I57&\",\"&J57&\",\"&K57&\"}\""
    },
    [57] =
    {
    once_drink_exp = {148,216,269,314,354,391},
    once_drink_benefity_exp = 516,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 148,
    quality2 = 216,
    quality3 = 269,
    quality4 = 314,
    quality5 = 354,
    quality6 = 391,
    exp_all = "=\"{\"&F58&\",\"&G58&\",\"&H58&\",\"&I58&\",\"&J58&\",\"&K58&\"}\""
    },
    [58] =
    {
    once_drink_exp = {163,239,300,351,398,440},
    once_drink_benefity_exp = 583,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 163,
    quality2 = 239,
    quality3 = 300,
    quality4 = 351,
    quality5 = 398,
    quality6 = 440,
    exp_all = "=\"{\"&F59&\",\"&G59&\",\"&H59&\",\"&I59&\",\"&J59&\",\"&K59&\"}\""
    },
    [59] =
    {
    once_drink_exp = {180,266,334,393,446,494},
    once_drink_benefity_exp = 659,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 180,
    quality2 = 266,
    quality3 = 334,
    quality4 = 393,
    quality5 = 446,
    quality6 = 494,
    exp_all = "=\"{\"&F60&\",\"&G60&\",\"&H60&\",\"&I60&\",\"&J60&\",\"&K60&\"}\""
    },
    [60] =
    {
    once_drink_exp = {199,296,373,440,501,556},
    once_drink_benefity_exp = 745,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 199,
    quality2 = 296,
    quality3 = 373,
    quality4 = 440,
    quality5 = 501,
    quality6 = 556,
    exp_all = "=\"{\"&F61&\",\"&G61&\",\"&H61&\",\"&I61&\",\"&J61&\",\"&K61&\"}\""
    },
    [61] =
    {
    once_drink_exp = {219,329,416,493,562,625},
    once_drink_benefity_exp = 842,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 219,
    quality2 = 329,
    quality3 = 416,
    quality4 = 493,
    quality5 = 562,
    quality6 = 625,
    exp_all = "=\"{\"&F62&\",\"&G62&\",\"&H62&\",\"&I62&\",\"&J62&\",\"&K62&\"}\""
    },
    [62] =
    {
    once_drink_exp = {242,365,465,552,630,702},
    once_drink_benefity_exp = 952,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 242,
    quality2 = 365,
    quality3 = 465,
    quality4 = 552,
    quality5 = 630,
    quality6 = 702,
    exp_all = "=\"{\"&F63&\",\"&G63&\",\"&H63&\",\"&I63&\",\"&J63&\",\"&K63&\"}\""
    },
    [63] =
    {
    once_drink_exp = {266,406,519,617,707,790},
    once_drink_benefity_exp = 1076,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 266,
    quality2 = 406,
    quality3 = 519,
    quality4 = 617,
    quality5 = 707,
    quality6 = 790,
    exp_all = "=\"{\"&F64&\",\"&G64&\",\"&H64&\",\"&I64&\",\"&J64&\",\"&K64&\"}\""
    },
    [64] =
    {
    once_drink_exp = {294,451,579,691,793,888},
    once_drink_benefity_exp = 1216,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 294,
    quality2 = 451,
    quality3 = 579,
    quality4 = 691,
    quality5 = 793,
    quality6 = 888,
    exp_all = "=\"{\"&F65&\",\"&G65&\",\"&H65&\",\"&I65&\",\"&J65&\",\"&K65&\"}\""
    },
    [65] =
    {
    once_drink_exp = {324,501,646,774,890,998},
    once_drink_benefity_exp = 1375,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 324,
    quality2 = 501,
    quality3 = 646,
    quality4 = 774,
    quality5 = 890,
    quality6 = 998,
    exp_all = "=\"{\"&F66&\",\"&G66&\",\"&H66&\",\"&I66&\",\"&J66&\",\"&K66&\"}\""
    },
    [66] =
    {
    once_drink_exp = {357,556,721,866,998,1122},
    once_drink_benefity_exp = 1554,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 357,
    quality2 = 556,
    quality3 = 721,
    quality4 = 866,
    quality5 = 998,
    quality6 = 1122,
    exp_all = "=\"{\"&F67&\",\"&G67&\",\"&H67&\",\"&I67&\",\"&J67&\",\"&K67&\"}\""
    },
    [67] =
    {
    once_drink_exp = {394,618,804,969,1120,1261},
    once_drink_benefity_exp = 1757,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 394,
    quality2 = 618,
    quality3 = 804,
    quality4 = 969,
    quality5 = 1120,
    quality6 = 1261,
    exp_all = "=\"{\"&F68&\",\"&G68&\",\"&H68&\",\"&I68&\",\"&J68&\",\"&K68&\"}\""
    },
    [68] =
    {
    once_drink_exp = {435,687,897,1085,1257,1418},
    once_drink_benefity_exp = 1986,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 435,
    quality2 = 687,
    quality3 = 897,
    quality4 = 1085,
    quality5 = 1257,
    quality6 = 1418,
    exp_all = "=\"{\"&F69&\",\"&G69&\",\"&H69&\",\"&I69&\",\"&J69&\",\"&K69&\"}\""
    },
    [69] =
    {
    once_drink_exp = {480,763,1001,1214,1410,1594},
    once_drink_benefity_exp = 2244,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 480,
    quality2 = 763,
    quality3 = 1001,
    quality4 = 1214,
    quality5 = 1410,
    quality6 = 1594,
    exp_all = "=\"{\"&F70&\",\"&G70&\",\"&H70&\",\"&I70&\",\"&J70&\",\"&K70&\"}\""
    },
    [70] =
    {
    once_drink_exp = {529,848,1118,1359,1582,1791},
    once_drink_benefity_exp = 2537,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 529,
    quality2 = 848,
    quality3 = 1118,
    quality4 = 1359,
    quality5 = 1582,
    quality6 = 1791,
    exp_all = "=\"{\"&F71&\",\"&G71&\",\"&H71&\",\"&I71&\",\"&J71&\",\"&K71&\"}\""
    },
    [71] =
    {
    once_drink_exp = {583,942,1247,1522,1775,2014},
    once_drink_benefity_exp = 2867,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 583,
    quality2 = 942,
    quality3 = 1247,
    quality4 = 1522,
    quality5 = 1775,
    quality6 = 2014,
    exp_all = "=\"{\"&F72&\",\"&G72&\",\"&H72&\",\"&I72&\",\"&J72&\",\"&K72&\"}\""
    },
    [72] =
    {
    once_drink_exp = {643,1047,1392,1703,1992,2264},
    once_drink_benefity_exp = 3241,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 643,
    quality2 = 1047,
    quality3 = 1392,
    quality4 = 1703,
    quality5 = 1992,
    quality6 = 2264,
    exp_all = "=\"{\"&F73&\",\"&G73&\",\"&H73&\",\"&I73&\",\"&J73&\",\"&K73&\"}\""
    },
    [73] =
    {
    once_drink_exp = {710,1163,1553,1906,2235,2545},
    once_drink_benefity_exp = 3663,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 710,
    quality2 = 1163,
    quality3 = 1553,
    quality4 = 1906,
    quality5 = 2235,
    quality6 = 2545,
    exp_all = "=\"{\"&F74&\",\"&G74&\",\"&H74&\",\"&I74&\",\"&J74&\",\"&K74&\"}\""
    },
    [74] =
    {
    once_drink_exp = {783,1292,1733,2134,2508,2861},
    once_drink_benefity_exp = 4140,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 783,
    quality2 = 1292,
    quality3 = 1733,
    quality4 = 2134,
    quality5 = 2508,
    quality6 = 2861,
    exp_all = "=\"{\"&F75&\",\"&G75&\",\"&H75&\",\"&I75&\",\"&J75&\",\"&K75&\"}\""
    },
    [75] =
    {
    once_drink_exp = {863,1436,1934,2388,2813,3216},
    once_drink_benefity_exp = 4680,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 863,
    quality2 = 1436,
    quality3 = 1934,
    quality4 = 2388,
    quality5 = 2813,
    quality6 = 3216,
    exp_all = "=\"{\"&F76&\",\"&G76&\",\"&H76&\",\"&I76&\",\"&J76&\",\"&K76&\"}\""
    },
    [76] =
    {
    once_drink_exp = {952,1595,2158,2673,3157,3616},
    once_drink_benefity_exp = 5289,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 952,
    quality2 = 1595,
    quality3 = 2158,
    quality4 = 2673,
    quality5 = 3157,
    quality6 = 3616,
    exp_all = "=\"{\"&F77&\",\"&G77&\",\"&H77&\",\"&I77&\",\"&J77&\",\"&K77&\"}\""
    },
    [77] =
    {
    once_drink_exp = {1050,1773,2408,2992,3542,4065},
    once_drink_benefity_exp = 5979,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 1050,
    quality2 = 1773,
    quality3 = 2408,
    quality4 = 2992,
    quality5 = 3542,
    quality6 = 4065,
    exp_all = "=\"{\"&F78&\",\"&G78&\",\"&H78&\",\"&I78&\",\"&J78&\",\"&K78&\"}\""
    },
    [78] =
    {
    once_drink_exp = {1158,1970,2687,3350,3974,4569},
    once_drink_benefity_exp = 6758,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 1158,
    quality2 = 1970,
    quality3 = 2687,
    quality4 = 3350,
    quality5 = 3974,
    quality6 = 4569,
    exp_all = "=\"{\"&F79&\",\"&G79&\",\"&H79&\",\"&I79&\",\"&J79&\",\"&K79&\"}\""
    },
    [79] =
    {
    once_drink_exp = {1278,2189,2999,3749,4459,5137},
    once_drink_benefity_exp = 7638,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 1278,
    quality2 = 2189,
    quality3 = 2999,
    quality4 = 3749,
    quality5 = 4459,
    quality6 = 5137,
    exp_all = "=\"{\"&F80&\",\"&G80&\",\"&H80&\",\"&I80&\",\"&J80&\",\"&K80&\"}\""
    },
    [80] =
    {
    once_drink_exp = {1409,2432,3346,4197,5003,5775},
    once_drink_benefity_exp = 8633,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 1409,
    quality2 = 2432,
    quality3 = 3346,
    quality4 = 4197,
    quality5 = 5003,
    quality6 = 5775,
    exp_all = "=\"{\"&F81&\",\"&G81&\",\"&H81&\",\"&I81&\",\"&J81&\",\"&K81&\"}\""
    },
    [81] =
    {
    once_drink_exp = {1554,2702,3734,4697,5613,6492},
    once_drink_benefity_exp = 9758,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 1554,
    quality2 = 2702,
    quality3 = 3734,
    quality4 = 4697,
    quality5 = 5613,
    quality6 = 6492,
    exp_all = "=\"{\"&F82&\",\"&G82&\",\"&H82&\",\"&I82&\",\"&J82&\",\"&K82&\"}\""
    },
    [82] =
    {
    once_drink_exp = {1714,3002,4167,5258,6297,7298},
    once_drink_benefity_exp = 11029,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 1714,
    quality2 = 3002,
    quality3 = 4167,
    quality4 = 5258,
    quality5 = 6297,
    quality6 = 7298,
    exp_all = "=\"{\"&F83&\",\"&G83&\",\"&H83&\",\"&I83&\",\"&J83&\",\"&K83&\"}\""
    },
    [83] =
    {
    once_drink_exp = {1891,3336,4650,5885,7066,8204},
    once_drink_benefity_exp = 12467,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 1891,
    quality2 = 3336,
    quality3 = 4650,
    quality4 = 5885,
    quality5 = 7066,
    quality6 = 8204,
    exp_all = "=\"{\"&F84&\",\"&G84&\",\"&H84&\",\"&I84&\",\"&J84&\",\"&K84&\"}\""
    },
    [84] =
    {
    once_drink_exp = {2085,3706,5189,6588,7928,9223},
    once_drink_benefity_exp = 14091,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 2085,
    quality2 = 3706,
    quality3 = 5189,
    quality4 = 6588,
    quality5 = 7928,
    quality6 = 9223,
    exp_all = "=\"{\"&F85&\",\"&G85&\",\"&H85&\",\"&I85&\",\"&J85&\",\"&K85&\"}\""
    },
    [85] =
    {
    once_drink_exp = {2300,4118,5790,7374,8895,10368},
    once_drink_benefity_exp = 15927,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 2300,
    quality2 = 4118,
    quality3 = 5790,
    quality4 = 7374,
    quality5 = 8895,
    quality6 = 10368,
    exp_all = "=\"{\"&F86&\",\"&G86&\",\"&H86&\",\"&I86&\",\"&J86&\",\"&K86&\"}\""
    },
    [86] =
    {
    once_drink_exp = {2537,4576,6461,8254,9980,11655},
    once_drink_benefity_exp = 18002,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 2537,
    quality2 = 4576,
    quality3 = 6461,
    quality4 = 8254,
    quality5 = 9980,
    quality6 = 11655,
    exp_all = "=\"{\"&F87&\",\"&G87&\",\"&H87&\",\"&I87&\",\"&J87&\",\"&K87&\"}\""
    },
    [87] =
    {
    once_drink_exp = {2798,5084,7210,9239,11197,13102},
    once_drink_benefity_exp = 20347,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 2798,
    quality2 = 5084,
    quality3 = 7210,
    quality4 = 9239,
    quality5 = 11197,
    quality6 = 13102,
    exp_all = "=\"{\"&F88&\",\"&G88&\",\"&H88&\",\"&I88&\",\"&J88&\",\"&K88&\"}\""
    },
    [88] =
    {
    once_drink_exp = {3086,5649,8046,10341,12563,14729},
    once_drink_benefity_exp = 22999,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 3086,
    quality2 = 5649,
    quality3 = 8046,
    quality4 = 10341,
    quality5 = 12563,
    quality6 = 14729,
    exp_all = "=\"{\"&F89&\",\"&G89&\",\"&H89&\",\"&I89&\",\"&J89&\",\"&K89&\"}\""
    },
    [89] =
    {
    once_drink_exp = {3403,6277,8978,11575,14096,16558},
    once_drink_benefity_exp = 25995,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 3403,
    quality2 = 6277,
    quality3 = 8978,
    quality4 = 11575,
    quality5 = 14096,
    quality6 = 16558,
    exp_all = "=\"{\"&F90&\",\"&G90&\",\"&H90&\",\"&I90&\",\"&J90&\",\"&K90&\"}\""
    },
    [90] =
    {
    once_drink_exp = {3754,6974,10019,12956,15815,18614},
    once_drink_benefity_exp = 29382,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 3754,
    quality2 = 6974,
    quality3 = 10019,
    quality4 = 12956,
    quality5 = 15815,
    quality6 = 18614,
    exp_all = "=\"{\"&F91&\",\"&G91&\",\"&H91&\",\"&I91&\",\"&J91&\",\"&K91&\"}\""
    },
    [91] =
    {
    once_drink_exp = {4140,7749,11180,14502,17745,20925},
    once_drink_benefity_exp = 33211,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 4140,
    quality2 = 7749,
    quality3 = 11180,
    quality4 = 14502,
    quality5 = 17745,
    quality6 = 20925,
    exp_all = "=\"{\"&F92&\",\"&G92&\",\"&H92&\",\"&I92&\",\"&J92&\",\"&K92&\"}\""
    },
    [92] =
    {
    once_drink_exp = {4566,8610,12476,16233,19909,23523},
    once_drink_benefity_exp = 37538,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 4566,
    quality2 = 8610,
    quality3 = 12476,
    quality4 = 16233,
    quality5 = 19909,
    quality6 = 23523,
    exp_all = "=\"{\"&F93&\",\"&G93&\",\"&H93&\",\"&I93&\",\"&J93&\",\"&K93&\"}\""
    },
    [93] =
    {
    once_drink_exp = {5036,9566,13923,18170,22338,26444},
    once_drink_benefity_exp = 42429,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 5036,
    quality2 = 9566,
    quality3 = 13923,
    quality4 = 18170,
    quality5 = 22338,
    quality6 = 26444,
    exp_all = "=\"{\"&F94&\",\"&G94&\",\"&H94&\",\"&I94&\",\"&J94&\",\"&K94&\"}\""
    },
    [94] =
    {
    once_drink_exp = {5555,10629,15536,20338,25063,29728},
    once_drink_benefity_exp = 47957,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 5555,
    quality2 = 10629,
    quality3 = 15536,
    quality4 = 20338,
    quality5 = 25063,
    quality6 = 29728,
    exp_all = "=\"{\"&F95&\",\"&G95&\",\"&H95&\",\"&I95&\",\"&J95&\",\"&K95&\"}\""
    },
    [95] =
    {
    once_drink_exp = {6127,11810,17337,22765,28121,33419},
    once_drink_benefity_exp = 54205,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 6127,
    quality2 = 11810,
    quality3 = 17337,
    quality4 = 22765,
    quality5 = 28121,
    quality6 = 33419,
    exp_all = "=\"{\"&F96&\",\"&G96&\",\"&H96&\",\"&I96&\",\"&J96&\",\"&K96&\"}\""
    },
    [96] =
    {
    once_drink_exp = {6758,13122,19347,25482,31551,37569},
    once_drink_benefity_exp = 61268,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 6758,
    quality2 = 13122,
    quality3 = 19347,
    quality4 = 25482,
    quality5 = 31551,
    quality6 = 37569,
    exp_all = "=\"{\"&F97&\",\"&G97&\",\"&H97&\",\"&I97&\",\"&J97&\",\"&K97&\"}\""
    },
    [97] =
    {
    once_drink_exp = {7453,14580,21589,28522,35400,42233},
    once_drink_benefity_exp = 69251,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 7453,
    quality2 = 14580,
    quality3 = 21589,
    quality4 = 28522,
    quality5 = 35400,
    quality6 = 42233,
    exp_all = "=\"{\"&F98&\",\"&G98&\",\"&H98&\",\"&I98&\",\"&J98&\",\"&K98&\"}\""
    },
    [98] =
    {
    once_drink_exp = {8220,16200,24091,31926,39718,47478},
    once_drink_benefity_exp = 78274,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 8220,
    quality2 = 16200,
    quality3 = 24091,
    quality4 = 31926,
    quality5 = 39718,
    quality6 = 47478,
    exp_all = "=\"{\"&F99&\",\"&G99&\",\"&H99&\",\"&I99&\",\"&J99&\",\"&K99&\"}\""
    },
    [99] =
    {
    once_drink_exp = {9067,18000,26884,35736,44564,53373},
    once_drink_benefity_exp = 88473,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 9067,
    quality2 = 18000,
    quality3 = 26884,
    quality4 = 35736,
    quality5 = 44564,
    quality6 = 53373,
    exp_all = "=\"{\"&F100&\",\"&G100&\",\"&H100&\",\"&I100&\",\"&J100&\",\"&K100&\"}\""
    },
    [100] =
    {
    once_drink_exp = {10000,20000,30000,40000,50000,60000},
    once_drink_benefity_exp = 100000,
    dringk_number = 30,
    once_time = 3000,
    quality1 = 10000,
    quality2 = 20000,
    quality3 = 30000,
    quality4 = 40000,
    quality5 = 50000,
    quality6 = 60000,
    exp_all = "=\"{\"&F101&\",\"&G101&\",\"&H101&\",\"&I101&\",\"&J101&\",\"&K101&\"}\""
    }
}
return guild_winebottle
