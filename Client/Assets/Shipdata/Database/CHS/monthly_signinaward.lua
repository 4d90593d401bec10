local monthly_signinaward = 
{
    [1] =
    {
        [3] =
        {
        item1 = 1903,
        num1 = 5,
        tpye1 = 0,
        item2 = 222,
        num2 = 30,
        tpye2 = 0,
        item3 = 904,
        num3 = 1,
        tpye3 = 0,
        item4 = 618,
        num4 = 1,
        tpye4 = 0,
        item5 = 0,
        num5 = 0,
        tpye5 = 0
        },
        [5] =
        {
        item1 = 1910,
        num1 = 10,
        item2 = 222,
        num2 = 100,
        item3 = 904,
        num3 = 2,
        item4 = 618,
        num4 = 3
        },
        [7] =
        {
        item1 = 1910,
        num1 = 10,
        item2 = 224,
        num2 = 20,
        item3 = 904,
        num3 = 5,
        item4 = 618,
        num4 = 5
        },
        [10] =
        {
        item1 = 1923,
        num1 = 10,
        item2 = 224,
        num2 = 50,
        item3 = 2150,
        num3 = 20,
        item4 = 618,
        num4 = 6
        },
        [15] =
        {
        item1 = 1923,
        num1 = 10,
        item2 = 2161,
        num2 = 50,
        item3 = 2150,
        num3 = 40,
        item4 = 618,
        num4 = 8
        },
        [20] =
        {
        item1 = 1931,
        num1 = 2,
        item2 = 2162,
        num2 = 30,
        item3 = 2150,
        num3 = 60,
        item4 = 618,
        num4 = 10
        }
    },
    [2] =
    {
        [3] =
        {
        item1 = 1903,
        num1 = 5,
        item2 = 222,
        num2 = 30,
        item3 = 904,
        num3 = 1,
        item4 = 618,
        num4 = 1
        },
        [5] =
        {
        item1 = 1910,
        num1 = 10,
        item2 = 222,
        num2 = 100,
        item3 = 904,
        num3 = 2,
        item4 = 618,
        num4 = 3
        },
        [7] =
        {
        item1 = 1910,
        num1 = 10,
        item2 = 224,
        num2 = 20,
        item3 = 904,
        num3 = 5,
        item4 = 618,
        num4 = 5
        },
        [10] =
        {
        item1 = 1923,
        num1 = 10,
        item2 = 224,
        num2 = 50,
        item3 = 2150,
        num3 = 20,
        item4 = 618,
        num4 = 6
        },
        [15] =
        {
        item1 = 1923,
        num1 = 10,
        item2 = 2161,
        num2 = 50,
        item3 = 2150,
        num3 = 40,
        item4 = 618,
        num4 = 8
        },
        [20] =
        {
        item1 = 1931,
        num1 = 2,
        item2 = 2162,
        num2 = 30,
        item3 = 2150,
        num3 = 60,
        item4 = 618,
        num4 = 10
        }
    },
    [3] =
    {
        [3] =
        {
        item1 = 1903,
        num1 = 5,
        item2 = 222,
        num2 = 30,
        item3 = 904,
        num3 = 1,
        item4 = 618,
        num4 = 1
        },
        [5] =
        {
        item1 = 1910,
        num1 = 10,
        item2 = 222,
        num2 = 100,
        item3 = 904,
        num3 = 2,
        item4 = 618,
        num4 = 3
        },
        [7] =
        {
        item1 = 1910,
        num1 = 10,
        item2 = 224,
        num2 = 20,
        item3 = 904,
        num3 = 5,
        item4 = 618,
        num4 = 5
        },
        [10] =
        {
        item1 = 1923,
        num1 = 10,
        item2 = 224,
        num2 = 50,
        item3 = 2150,
        num3 = 20,
        item4 = 618,
        num4 = 6
        },
        [15] =
        {
        item1 = 1923,
        num1 = 10,
        item2 = 2161,
        num2 = 50,
        item3 = 2150,
        num3 = 40,
        item4 = 618,
        num4 = 8
        },
        [20] =
        {
        item1 = 1931,
        num1 = 2,
        item2 = 2162,
        num2 = 30,
        item3 = 2150,
        num3 = 60,
        item4 = 618,
        num4 = 10
        }
    },
    [4] =
    {
        [3] =
        {
        item1 = 1903,
        num1 = 5,
        item2 = 222,
        num2 = 30,
        item3 = 904,
        num3 = 1,
        item4 = 618,
        num4 = 1
        },
        [5] =
        {
        item1 = 1910,
        num1 = 10,
        item2 = 222,
        num2 = 100,
        item3 = 904,
        num3 = 2,
        item4 = 618,
        num4 = 3
        },
        [7] =
        {
        item1 = 1910,
        num1 = 10,
        item2 = 224,
        num2 = 20,
        item3 = 904,
        num3 = 5,
        item4 = 618,
        num4 = 5
        },
        [10] =
        {
        item1 = 1923,
        num1 = 10,
        item2 = 224,
        num2 = 50,
        item3 = 2150,
        num3 = 20,
        item4 = 618,
        num4 = 6
        },
        [15] =
        {
        item1 = 1923,
        num1 = 10,
        item2 = 2161,
        num2 = 50,
        item3 = 2150,
        num3 = 40,
        item4 = 618,
        num4 = 8
        },
        [20] =
        {
        item1 = 1931,
        num1 = 2,
        item2 = 2162,
        num2 = 30,
        item3 = 2150,
        num3 = 60,
        item4 = 618,
        num4 = 10
        }
    },
    [5] =
    {
        [3] =
        {
        item1 = 1903,
        num1 = 5,
        item2 = 222,
        num2 = 30,
        item3 = 904,
        num3 = 1,
        item4 = 618,
        num4 = 1
        },
        [5] =
        {
        item1 = 1910,
        num1 = 10,
        item2 = 222,
        num2 = 100,
        item3 = 904,
        num3 = 2,
        item4 = 618,
        num4 = 3
        },
        [7] =
        {
        item1 = 1910,
        num1 = 10,
        item2 = 224,
        num2 = 20,
        item3 = 904,
        num3 = 5,
        item4 = 618,
        num4 = 5
        },
        [10] =
        {
        item1 = 1923,
        num1 = 10,
        item2 = 224,
        num2 = 50,
        item3 = 2150,
        num3 = 20,
        item4 = 618,
        num4 = 6
        },
        [15] =
        {
        item1 = 1923,
        num1 = 10,
        item2 = 2161,
        num2 = 50,
        item3 = 2150,
        num3 = 40,
        item4 = 618,
        num4 = 8
        },
        [20] =
        {
        item1 = 1931,
        num1 = 2,
        item2 = 2162,
        num2 = 30,
        item3 = 2150,
        num3 = 60,
        item4 = 618,
        num4 = 10
        }
    },
    [6] =
    {
        [3] =
        {
        item1 = 1903,
        num1 = 5,
        item2 = 222,
        num2 = 30,
        item3 = 904,
        num3 = 1,
        item4 = 618,
        num4 = 1
        },
        [5] =
        {
        item1 = 1910,
        num1 = 10,
        item2 = 222,
        num2 = 100,
        item3 = 904,
        num3 = 2,
        item4 = 618,
        num4 = 3
        },
        [7] =
        {
        item1 = 1910,
        num1 = 10,
        item2 = 224,
        num2 = 20,
        item3 = 904,
        num3 = 5,
        item4 = 618,
        num4 = 5
        },
        [10] =
        {
        item1 = 1923,
        num1 = 10,
        item2 = 224,
        num2 = 50,
        item3 = 2150,
        num3 = 20,
        item4 = 618,
        num4 = 6
        },
        [15] =
        {
        item1 = 1923,
        num1 = 10,
        item2 = 2161,
        num2 = 50,
        item3 = 2150,
        num3 = 40,
        item4 = 618,
        num4 = 8
        },
        [20] =
        {
        item1 = 1931,
        num1 = 2,
        item2 = 2162,
        num2 = 30,
        item3 = 2150,
        num3 = 60,
        item4 = 618,
        num4 = 10
        }
    },
    [7] =
    {
        [3] =
        {
        item1 = 1903,
        num1 = 5,
        item2 = 222,
        num2 = 30,
        item3 = 904,
        num3 = 1,
        item4 = 618,
        num4 = 1
        },
        [5] =
        {
        item1 = 1910,
        num1 = 10,
        item2 = 222,
        num2 = 100,
        item3 = 904,
        num3 = 2,
        item4 = 618,
        num4 = 3
        },
        [7] =
        {
        item1 = 1910,
        num1 = 10,
        item2 = 224,
        num2 = 20,
        item3 = 904,
        num3 = 5,
        item4 = 618,
        num4 = 5
        },
        [10] =
        {
        item1 = 1923,
        num1 = 10,
        item2 = 224,
        num2 = 50,
        item3 = 2150,
        num3 = 20,
        item4 = 618,
        num4 = 6
        },
        [15] =
        {
        item1 = 1923,
        num1 = 10,
        item2 = 2161,
        num2 = 50,
        item3 = 2150,
        num3 = 40,
        item4 = 618,
        num4 = 8
        },
        [20] =
        {
        item1 = 1931,
        num1 = 2,
        item2 = 2162,
        num2 = 30,
        item3 = 2150,
        num3 = 60,
        item4 = 618,
        num4 = 10
        }
    },
    [8] =
    {
        [3] =
        {
        item1 = 1903,
        num1 = 5,
        item2 = 222,
        num2 = 30,
        item3 = 904,
        num3 = 1,
        item4 = 618,
        num4 = 1
        },
        [5] =
        {
        item1 = 1910,
        num1 = 10,
        item2 = 222,
        num2 = 100,
        item3 = 904,
        num3 = 2,
        item4 = 618,
        num4 = 3
        },
        [7] =
        {
        item1 = 1910,
        num1 = 10,
        item2 = 224,
        num2 = 20,
        item3 = 904,
        num3 = 5,
        item4 = 618,
        num4 = 5
        },
        [10] =
        {
        item1 = 1923,
        num1 = 10,
        item2 = 224,
        num2 = 50,
        item3 = 2150,
        num3 = 20,
        item4 = 618,
        num4 = 6
        },
        [15] =
        {
        item1 = 1923,
        num1 = 10,
        item2 = 2161,
        num2 = 50,
        item3 = 2150,
        num3 = 40,
        item4 = 618,
        num4 = 8
        },
        [20] =
        {
        item1 = 1931,
        num1 = 2,
        item2 = 2162,
        num2 = 30,
        item3 = 2150,
        num3 = 60,
        item4 = 618,
        num4 = 10
        }
    },
    [9] =
    {
        [3] =
        {
        item1 = 1903,
        num1 = 5,
        item2 = 222,
        num2 = 30,
        item3 = 904,
        num3 = 1,
        item4 = 618,
        num4 = 1
        },
        [5] =
        {
        item1 = 1910,
        num1 = 10,
        item2 = 222,
        num2 = 100,
        item3 = 904,
        num3 = 2,
        item4 = 618,
        num4 = 3
        },
        [7] =
        {
        item1 = 1910,
        num1 = 10,
        item2 = 224,
        num2 = 20,
        item3 = 904,
        num3 = 5,
        item4 = 618,
        num4 = 5
        },
        [10] =
        {
        item1 = 1923,
        num1 = 10,
        item2 = 224,
        num2 = 50,
        item3 = 2150,
        num3 = 20,
        item4 = 618,
        num4 = 6
        },
        [15] =
        {
        item1 = 1923,
        num1 = 10,
        item2 = 2161,
        num2 = 50,
        item3 = 2150,
        num3 = 40,
        item4 = 618,
        num4 = 8
        },
        [20] =
        {
        item1 = 1931,
        num1 = 2,
        item2 = 2162,
        num2 = 30,
        item3 = 2150,
        num3 = 60,
        item4 = 618,
        num4 = 10
        }
    },
    [10] =
    {
        [3] =
        {
        item1 = 1903,
        num1 = 5,
        item2 = 222,
        num2 = 30,
        item3 = 904,
        num3 = 1,
        item4 = 618,
        num4 = 1
        },
        [5] =
        {
        item1 = 1910,
        num1 = 10,
        item2 = 222,
        num2 = 100,
        item3 = 904,
        num3 = 2,
        item4 = 618,
        num4 = 3
        },
        [7] =
        {
        item1 = 1910,
        num1 = 10,
        item2 = 224,
        num2 = 20,
        item3 = 904,
        num3 = 5,
        item4 = 618,
        num4 = 5
        },
        [10] =
        {
        item1 = 1923,
        num1 = 10,
        item2 = 224,
        num2 = 50,
        item3 = 2150,
        num3 = 20,
        item4 = 618,
        num4 = 6
        },
        [15] =
        {
        item1 = 1923,
        num1 = 10,
        item2 = 2161,
        num2 = 50,
        item3 = 2150,
        num3 = 40,
        item4 = 618,
        num4 = 8
        },
        [20] =
        {
        item1 = 1931,
        num1 = 2,
        item2 = 2162,
        num2 = 30,
        item3 = 2150,
        num3 = 60,
        item4 = 618,
        num4 = 10
        }
    },
    [11] =
    {
        [3] =
        {
        item1 = 1903,
        num1 = 5,
        item2 = 222,
        num2 = 30,
        item3 = 904,
        num3 = 1,
        item4 = 618,
        num4 = 1
        },
        [5] =
        {
        item1 = 1910,
        num1 = 10,
        item2 = 222,
        num2 = 100,
        item3 = 904,
        num3 = 2,
        item4 = 618,
        num4 = 3
        },
        [7] =
        {
        item1 = 1910,
        num1 = 10,
        item2 = 224,
        num2 = 20,
        item3 = 904,
        num3 = 5,
        item4 = 618,
        num4 = 5
        },
        [10] =
        {
        item1 = 1923,
        num1 = 10,
        item2 = 224,
        num2 = 50,
        item3 = 2150,
        num3 = 20,
        item4 = 618,
        num4 = 6
        },
        [15] =
        {
        item1 = 1923,
        num1 = 10,
        item2 = 2161,
        num2 = 50,
        item3 = 2150,
        num3 = 40,
        item4 = 618,
        num4 = 8
        },
        [20] =
        {
        item1 = 1931,
        num1 = 2,
        item2 = 2162,
        num2 = 30,
        item3 = 2150,
        num3 = 60,
        item4 = 618,
        num4 = 10
        }
    },
    [12] =
    {
        [3] =
        {
        item1 = 1903,
        num1 = 5,
        item2 = 222,
        num2 = 30,
        item3 = 904,
        num3 = 1,
        item4 = 618,
        num4 = 1
        },
        [5] =
        {
        item1 = 1910,
        num1 = 10,
        item2 = 222,
        num2 = 100,
        item3 = 904,
        num3 = 2,
        item4 = 618,
        num4 = 3
        },
        [7] =
        {
        item1 = 1910,
        num1 = 10,
        item2 = 224,
        num2 = 20,
        item3 = 904,
        num3 = 5,
        item4 = 618,
        num4 = 5
        },
        [10] =
        {
        item1 = 1923,
        num1 = 10,
        item2 = 224,
        num2 = 50,
        item3 = 2150,
        num3 = 20,
        item4 = 618,
        num4 = 6
        },
        [15] =
        {
        item1 = 1923,
        num1 = 10,
        item2 = 2161,
        num2 = 50,
        item3 = 2150,
        num3 = 40,
        item4 = 618,
        num4 = 8
        },
        [20] =
        {
        item1 = 1931,
        num1 = 2,
        item2 = 2162,
        num2 = 30,
        item3 = 2150,
        num3 = 60,
        item4 = 618,
        num4 = 10
        }
    }
}
return monthly_signinaward
