local rune_basePro = 
{
    [1] =
    {
        [1] =
        {
        property_number = 60,
        MulityOrPlus = 0
        }
    },
    [2] =
    {
        [2] =
        {
        property_number = 60
        }
    },
    [3] =
    {
        [3] =
        {
        property_number = 60
        }
    },
    [4] =
    {
        [1] =
        {
        property_number = 63
        }
    },
    [5] =
    {
        [2] =
        {
        property_number = 63
        }
    },
    [6] =
    {
        [3] =
        {
        property_number = 63
        }
    },
    [7] =
    {
        [1] =
        {
        property_number = 66
        },
        [4] =
        {
        property_number = 66
        }
    },
    [8] =
    {
        [2] =
        {
        property_number = 66
        },
        [4] =
        {
        property_number = 66
        }
    },
    [9] =
    {
        [3] =
        {
        property_number = 66
        },
        [4] =
        {
        property_number = 66
        }
    },
    [10] =
    {
        [1] =
        {
        property_number = 69
        },
        [4] =
        {
        property_number = 69
        }
    },
    [11] =
    {
        [2] =
        {
        property_number = 69
        },
        [4] =
        {
        property_number = 69
        }
    },
    [12] =
    {
        [3] =
        {
        property_number = 69
        },
        [4] =
        {
        property_number = 69
        }
    },
    [13] =
    {
        [1] =
        {
        property_number = 72
        },
        [4] =
        {
        property_number = 72
        }
    },
    [14] =
    {
        [2] =
        {
        property_number = 72
        },
        [4] =
        {
        property_number = 72
        }
    },
    [15] =
    {
        [3] =
        {
        property_number = 72
        },
        [4] =
        {
        property_number = 72
        }
    },
    [55000] =
    {
        [1] =
        {
        property_number = 200
        },
        [2] =
        {
        property_number = 200
        },
        [3] =
        {
        property_number = 200
        }
    }
}
return rune_basePro
