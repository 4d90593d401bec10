local goddess = 
{
    [1] =
    {
    MonsterA_ID = {{664,33,43},{664,32,26},{664,48,26}},
    MonsterB_ID = {{666,30,35},{666,40,44},{666,40,25}},
    MonsterC_ID = {{667,46,41},{667,46,28}},
    MonsterA_num = 3,
    MonsterB_num = 3,
    MonsterC_num = 1,
    MonsterA_cd = 9000,
    MonsterB_cd = 12000,
    MonsterC_cd = 15000,
    Boss_ID = {},
    Boss_num = 0,
    interval = 8000
    },
    [2] =
    {
    MonsterA_ID = {{668,33,43},{668,32,26},{668,48,26}},
    MonsterB_ID = {{670,30,35},{670,40,44},{670,40,25}},
    MonsterC_ID = {{671,46,41},{671,46,28}},
    MonsterA_num = 3,
    MonsterB_num = 3,
    MonsterC_num = 1,
    MonsterA_cd = 9000,
    MonsterB_cd = 12000,
    MonsterC_cd = 15000,
    Boss_ID = {},
    interval = 8000
    },
    [3] =
    {
    MonsterA_ID = {{672,33,43},{672,32,26},{672,48,26}},
    MonsterB_ID = {{674,30,35},{674,40,44},{674,40,25}},
    MonsterC_ID = {{675,46,41},{675,46,28}},
    MonsterA_num = 3,
    MonsterB_num = 3,
    MonsterC_num = 1,
    MonsterA_cd = 9000,
    MonsterB_cd = 12000,
    MonsterC_cd = 15000,
    Boss_ID = {},
    interval = 8000
    },
    [4] =
    {
    MonsterA_ID = {{664,33,43},{664,32,26},{664,48,26}},
    MonsterB_ID = {{666,30,35},{666,40,44},{666,40,25}},
    MonsterC_ID = {{667,34,40},{667,34,29}},
    MonsterA_num = 3,
    MonsterB_num = 3,
    MonsterC_num = 1,
    MonsterA_cd = 9000,
    MonsterB_cd = 12000,
    MonsterC_cd = 15000,
    Boss_ID = {},
    interval = 8000
    },
    [5] =
    {
    MonsterA_ID = {{668,33,43},{668,32,26},{668,48,26}},
    MonsterB_ID = {{670,30,35},{670,40,44},{670,40,25}},
    MonsterC_ID = {{671,34,40},{671,34,29}},
    MonsterA_num = 3,
    MonsterB_num = 3,
    MonsterC_num = 1,
    MonsterA_cd = 9000,
    MonsterB_cd = 12000,
    MonsterC_cd = 15000,
    Boss_ID = {{665,47,34}},
    Boss_num = 1,
    interval = 8000
    },
    [6] =
    {
    MonsterA_ID = {{672,33,43},{672,32,26},{672,48,26}},
    MonsterB_ID = {{674,30,35},{674,40,44},{674,40,25}},
    MonsterC_ID = {{675,34,40},{675,34,29}},
    MonsterA_num = 3,
    MonsterB_num = 3,
    MonsterC_num = 2,
    MonsterA_cd = 9000,
    MonsterB_cd = 12000,
    MonsterC_cd = 15000,
    Boss_ID = {},
    interval = 8000
    },
    [7] =
    {
    MonsterA_ID = {{664,33,43},{664,32,26},{664,48,26}},
    MonsterB_ID = {{666,30,35},{666,40,44},{666,40,25}},
    MonsterC_ID = {{667,34,40},{667,34,29}},
    MonsterA_num = 3,
    MonsterB_num = 3,
    MonsterC_num = 2,
    MonsterA_cd = 9000,
    MonsterB_cd = 12000,
    MonsterC_cd = 15000,
    interval = 8000
    },
    [8] =
    {
    MonsterA_ID = {{668,33,43},{668,32,26},{668,48,26}},
    MonsterB_ID = {{670,30,35},{670,40,44},{670,40,25}},
    MonsterC_ID = {{671,34,40},{671,34,29}},
    MonsterA_num = 3,
    MonsterB_num = 3,
    MonsterC_num = 2,
    MonsterA_cd = 9000,
    MonsterB_cd = 12000,
    MonsterC_cd = 15000,
    interval = 8000
    },
    [9] =
    {
    MonsterA_ID = {{672,33,43},{672,32,26},{672,48,26}},
    MonsterB_ID = {{674,30,35},{674,40,44},{674,40,25}},
    MonsterC_ID = {{675,34,40},{675,34,29}},
    MonsterA_num = 3,
    MonsterB_num = 3,
    MonsterC_num = 2,
    MonsterA_cd = 9000,
    MonsterB_cd = 12000,
    MonsterC_cd = 15000,
    interval = 8000
    },
    [10] =
    {
    MonsterA_ID = {{664,33,43},{664,32,26},{664,48,26}},
    MonsterB_ID = {{666,30,35},{666,40,44},{666,40,25}},
    MonsterC_ID = {{667,34,40},{667,34,29}},
    MonsterA_num = 3,
    MonsterB_num = 3,
    MonsterC_num = 2,
    MonsterA_cd = 9000,
    MonsterB_cd = 12000,
    MonsterC_cd = 15000,
    Boss_ID = {{665,47,34}},
    Boss_num = 1,
    interval = 8000
    },
    [11] =
    {
    MonsterA_ID = {{668,33,43},{668,32,26},{668,48,26}},
    MonsterB_ID = {{670,30,35},{670,40,44},{670,40,25}},
    MonsterC_ID = {{671,34,40},{671,34,29}},
    MonsterA_num = 3,
    MonsterB_num = 3,
    MonsterC_num = 2,
    MonsterA_cd = 9000,
    MonsterB_cd = 12000,
    MonsterC_cd = 15000,
    interval = 8000
    },
    [12] =
    {
    MonsterA_ID = {{672,33,43},{672,32,26},{672,48,26}},
    MonsterB_ID = {{674,30,35},{674,40,44},{674,40,25}},
    MonsterC_ID = {{675,34,40},{675,34,29}},
    MonsterA_num = 3,
    MonsterB_num = 3,
    MonsterC_num = 2,
    MonsterA_cd = 9000,
    MonsterB_cd = 12000,
    MonsterC_cd = 15000,
    interval = 8000
    },
    [13] =
    {
    MonsterA_ID = {{664,33,43},{664,32,26},{664,48,26}},
    MonsterB_ID = {{666,30,35},{666,40,44},{666,40,25}},
    MonsterC_ID = {{667,34,40},{667,34,29}},
    MonsterA_num = 3,
    MonsterB_num = 3,
    MonsterC_num = 2,
    MonsterA_cd = 9000,
    MonsterB_cd = 12000,
    MonsterC_cd = 15000,
    interval = 8000
    },
    [14] =
    {
    MonsterA_ID = {{668,33,43},{668,32,26},{668,48,26}},
    MonsterB_ID = {{670,30,35},{670,40,44},{670,40,25}},
    MonsterC_ID = {{671,34,40},{671,34,29}},
    MonsterA_num = 3,
    MonsterB_num = 3,
    MonsterC_num = 2,
    MonsterA_cd = 9000,
    MonsterB_cd = 12000,
    MonsterC_cd = 15000,
    interval = 8000
    },
    [15] =
    {
    MonsterA_ID = {{672,33,43},{672,32,26},{672,48,26}},
    MonsterB_ID = {{674,30,35},{674,40,44},{674,40,25}},
    MonsterC_ID = {{675,34,40},{675,34,29}},
    MonsterA_num = 3,
    MonsterB_num = 3,
    MonsterC_num = 2,
    MonsterA_cd = 9000,
    MonsterB_cd = 12000,
    MonsterC_cd = 15000,
    Boss_ID = {{665,47,34}},
    Boss_num = 1,
    interval = 8000
    },
    [16] =
    {
    MonsterA_ID = {{664,33,43},{664,32,26},{664,48,26}},
    MonsterB_ID = {{666,30,35},{666,40,44},{666,40,25}},
    MonsterC_ID = {{667,34,40},{667,34,29}},
    MonsterA_num = 3,
    MonsterB_num = 3,
    MonsterC_num = 2,
    MonsterA_cd = 9000,
    MonsterB_cd = 12000,
    MonsterC_cd = 15000,
    interval = 8000
    },
    [17] =
    {
    MonsterA_ID = {{668,33,43},{668,32,26},{668,48,26}},
    MonsterB_ID = {{670,30,35},{670,40,44},{670,40,25}},
    MonsterC_ID = {{671,34,40},{671,34,29}},
    MonsterA_num = 3,
    MonsterB_num = 3,
    MonsterC_num = 2,
    MonsterA_cd = 9000,
    MonsterB_cd = 12000,
    MonsterC_cd = 15000,
    interval = 8000
    },
    [18] =
    {
    MonsterA_ID = {{672,33,43},{672,32,26},{672,48,26}},
    MonsterB_ID = {{674,30,35},{674,40,44},{674,40,25}},
    MonsterC_ID = {{675,34,40},{675,34,29}},
    MonsterA_num = 3,
    MonsterB_num = 3,
    MonsterC_num = 2,
    MonsterA_cd = 9000,
    MonsterB_cd = 12000,
    MonsterC_cd = 15000,
    interval = 8000
    },
    [19] =
    {
    MonsterA_ID = {{664,33,43},{664,32,26},{664,48,26}},
    MonsterB_ID = {{666,30,35},{666,40,44},{666,40,25}},
    MonsterC_ID = {{667,34,40},{667,34,29}},
    MonsterA_num = 3,
    MonsterB_num = 3,
    MonsterC_num = 2,
    MonsterA_cd = 9000,
    MonsterB_cd = 12000,
    MonsterC_cd = 15000,
    interval = 8000
    },
    [20] =
    {
    MonsterA_ID = {{668,33,43},{668,32,26},{668,48,26}},
    MonsterB_ID = {{670,30,35},{670,40,44},{670,40,25}},
    MonsterC_ID = {{671,34,40},{671,34,29}},
    MonsterA_num = 3,
    MonsterB_num = 3,
    MonsterC_num = 2,
    MonsterA_cd = 9000,
    MonsterB_cd = 12000,
    MonsterC_cd = 15000,
    Boss_ID = {{673,47,34}},
    Boss_num = 1,
    interval = 8000
    },
    [21] =
    {
    MonsterA_ID = {{672,33,43},{672,32,26},{672,48,26}},
    MonsterB_ID = {{674,30,35},{674,40,44},{674,40,25}},
    MonsterC_ID = {{675,34,40},{675,34,29}},
    MonsterA_num = 3,
    MonsterB_num = 3,
    MonsterC_num = 2,
    MonsterA_cd = 9000,
    MonsterB_cd = 12000,
    MonsterC_cd = 15000,
    interval = 8000
    },
    [22] =
    {
    MonsterA_ID = {{664,33,43},{664,32,26},{664,48,26}},
    MonsterB_ID = {{666,30,35},{666,40,44},{666,40,25}},
    MonsterC_ID = {{667,34,40},{667,34,29}},
    MonsterA_num = 3,
    MonsterB_num = 3,
    MonsterC_num = 2,
    MonsterA_cd = 9000,
    MonsterB_cd = 12000,
    MonsterC_cd = 15000,
    interval = 8000
    },
    [23] =
    {
    MonsterA_ID = {{668,33,43},{668,32,26},{668,48,26}},
    MonsterB_ID = {{670,30,35},{670,40,44},{670,40,25}},
    MonsterC_ID = {{671,34,40},{671,34,29}},
    MonsterA_num = 3,
    MonsterB_num = 3,
    MonsterC_num = 2,
    MonsterA_cd = 9000,
    MonsterB_cd = 12000,
    MonsterC_cd = 15000,
    interval = 8000
    },
    [24] =
    {
    MonsterA_ID = {{672,33,43},{672,32,26},{672,48,26}},
    MonsterB_ID = {{674,30,35},{674,40,44},{674,40,25}},
    MonsterC_ID = {{675,34,40},{675,34,29}},
    MonsterA_num = 3,
    MonsterB_num = 3,
    MonsterC_num = 2,
    MonsterA_cd = 9000,
    MonsterB_cd = 12000,
    MonsterC_cd = 15000,
    interval = 8000
    },
    [25] =
    {
    MonsterA_ID = {{664,33,43},{664,32,26},{664,48,26}},
    MonsterB_ID = {{666,30,35},{666,40,44},{666,40,25}},
    MonsterC_ID = {{667,34,40},{667,34,29}},
    MonsterA_num = 3,
    MonsterB_num = 3,
    MonsterC_num = 2,
    MonsterA_cd = 9000,
    MonsterB_cd = 12000,
    MonsterC_cd = 15000,
    Boss_ID = {{673,47,34}},
    Boss_num = 1,
    interval = 8000
    },
    [26] =
    {
    MonsterA_ID = {{668,33,43},{668,32,26},{668,48,26}},
    MonsterB_ID = {{670,30,35},{670,40,44},{670,40,25}},
    MonsterC_ID = {{671,34,40},{671,34,29}},
    MonsterA_num = 3,
    MonsterB_num = 3,
    MonsterC_num = 2,
    MonsterA_cd = 9000,
    MonsterB_cd = 12000,
    MonsterC_cd = 15000,
    interval = 8000
    },
    [27] =
    {
    MonsterA_ID = {{672,33,43},{672,32,26},{672,48,26}},
    MonsterB_ID = {{674,30,35},{674,40,44},{674,40,25}},
    MonsterC_ID = {{675,34,40},{675,34,29}},
    MonsterA_num = 3,
    MonsterB_num = 3,
    MonsterC_num = 2,
    MonsterA_cd = 9000,
    MonsterB_cd = 12000,
    MonsterC_cd = 15000,
    interval = 8000
    },
    [28] =
    {
    MonsterA_ID = {{664,33,43},{664,32,26},{664,48,26}},
    MonsterB_ID = {{666,30,35},{666,40,44},{666,40,25}},
    MonsterC_ID = {{667,34,40},{667,34,29}},
    MonsterA_num = 3,
    MonsterB_num = 3,
    MonsterC_num = 2,
    MonsterA_cd = 9000,
    MonsterB_cd = 12000,
    MonsterC_cd = 15000,
    interval = 8000
    },
    [29] =
    {
    MonsterA_ID = {{668,33,43},{668,32,26},{668,48,26}},
    MonsterB_ID = {{670,30,35},{670,40,44},{670,40,25}},
    MonsterC_ID = {{671,34,40},{671,34,29}},
    MonsterA_num = 3,
    MonsterB_num = 3,
    MonsterC_num = 2,
    MonsterA_cd = 9000,
    MonsterB_cd = 12000,
    MonsterC_cd = 15000,
    interval = 8000
    },
    [30] =
    {
    MonsterA_ID = {{672,33,43},{672,32,26},{672,48,26},{672,48,44}},
    MonsterB_ID = {{674,30,35},{674,40,44},{674,40,25},{674,47,34}},
    MonsterC_ID = {{675,46,41},{675,46,28},{675,34,40},{675,34,29}},
    MonsterA_num = 3,
    MonsterB_num = 3,
    MonsterC_num = 2,
    MonsterA_cd = 9000,
    MonsterB_cd = 12000,
    MonsterC_cd = 15000,
    Boss_ID = {{673,47,34}},
    Boss_num = 1,
    interval = 8000
    }
}
return goddess
