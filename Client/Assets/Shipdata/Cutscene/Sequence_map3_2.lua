{
    Duration = 4.70,
    IsLoopping = false,
    IsPingPonging = false,
    Name = "Sequence_map3_2",
    PlaybackRate = 1,
    TimelineContainers = {
        {
            Index = -1,
            Name = "_Timelines for Observer",
            Timelines = {
                {
                    Name = "Observer",
                    observerKeyframes = {
                        {
                            FireTime = 0.01,
                            KeyframeCamera = {
                                hierarchyPath = "USSeqActorRoot_map3_2/USCamera",
                            },
                        },
                        {
                            FireTime = 1.56,
                            KeyframeCamera = {
                                hierarchyPath = "USSeqActorRoot_map3_2/USCamera_2",
                            },
                        },
                        {
                            FireTime = 3.08,
                            KeyframeCamera = {
                                hierarchyPath = "USSeqActorRoot_map3_2/USCamera_1",
                            },
                        },
                    },
                    Type = "USTimelineObserver",
                },
            },
        },
        {
            AffectedObject = {
                hierarchyPath = "USSeqActorRoot_map3_2/m_213",
            },
            Index = 1,
            Name = "Timelines for m_213",
            Timelines = {
                {
                    Events = {
                        {
                            animationClipName = "run",
                            Duration = 4.75,
                            FireTime = 0,
                            playbackSpeed = 1.10,
                            Type = "USPlayAdvancedAnimEvent",
                            wrapMode = "Loop",
                        },
                    },
                    Name = "Event Timeline",
                    Type = "USTimelineEvent",
                },
                {
                    EndTime = 4.75,
                    Keyframes = {
                        {
                            51.20,
                            30.40,
                            86.50,
                        },
                        {
                            57.80,
                            30.40,
                            93.10,
                        },
                    },
                    Name = "Object Path Timeline",
                    ObjectSpline = {
                        SplineColor = {
                            1,
                            1,
                            1,
                            1,
                        },
                        SplineSolver = "LinearSplineSolver",
                    },
                    SourcePosition = {
                        51.20,
                        30.40,
                        86.50,
                    },
                    SourceRotation = {
                        0,
                        0.71,
                        0,
                        0.71,
                    },
                    SplineOrientationMode = "LookAhead",
                    StartTime = 0,
                    Type = "USTimelineObjectPath",
                },
            },
        },
    },
    UpdateOnFixedUpdate = false,
    USSeqActorRoot = {
        externalActors = {
            {
                active = true,
                assetPath = "Assets/Resources/Prefab/role/monster/m_213.prefab",
                hierarchy = "m_213",
                hierarchyDepth = 0,
                layer = "CutsceneActor",
                localPosition = {
                    51.20,
                    30.40,
                    86.50,
                },
                localRotation = {
                    0,
                    0.71,
                    0,
                    0.71,
                },
                localScale = {
                    1,
                    1,
                    1,
                },
                name = "m_213",
                parentActorRef = -1,
                skin = "None",
                tag = "Untagged",
            },
        },
        hierarchy = "USSeqActorRoot_map3_2",
        InternalObjects = {
            {
                active = true,
                Components = {
                    {
                        aspect = 1.77,
                        backgroundColor = {
                            0.19,
                            0.30,
                            0.47,
                            0.02,
                        },
                        clearFlags = "Skybox",
                        cullingMask = -5804033,
                        depth = 0,
                        enabled = true,
                        farClipPlane = 1000,
                        fieldOfView = 60,
                        isOrthoGraphic = false,
                        nearClipPlane = 0.30,
                        Type = "Camera",
                    },
                },
                hierarchy = "USCamera",
                layer = "Default",
                localPosition = {
                    52.60,
                    33.70,
                    88.10,
                },
                localRotation = {
                    0.13,
                    -0.69,
                    0.13,
                    0.70,
                },
                localScale = {
                    1,
                    1,
                    1,
                },
                name = "USCamera",
                tag = "Untagged",
            },
            {
                active = true,
                Components = {
                    {
                        aspect = 1.77,
                        backgroundColor = {
                            0.19,
                            0.30,
                            0.47,
                            0.02,
                        },
                        clearFlags = "Skybox",
                        cullingMask = -5804033,
                        depth = 0,
                        enabled = true,
                        farClipPlane = 1000,
                        fieldOfView = 60,
                        isOrthoGraphic = false,
                        nearClipPlane = 0.30,
                        Type = "Camera",
                    },
                },
                hierarchy = "USCamera_1",
                layer = "Default",
                localPosition = {
                    58.40,
                    32.90,
                    95.50,
                },
                localRotation = {
                    0.13,
                    -0.69,
                    0.13,
                    0.70,
                },
                localScale = {
                    1,
                    1,
                    1,
                },
                name = "USCamera_1",
                tag = "Untagged",
            },
            {
                active = true,
                Components = {
                    {
                        aspect = 1.77,
                        backgroundColor = {
                            0.19,
                            0.30,
                            0.47,
                            0.02,
                        },
                        clearFlags = "Skybox",
                        cullingMask = -5804033,
                        depth = 0,
                        enabled = true,
                        farClipPlane = 1000,
                        fieldOfView = 60,
                        isOrthoGraphic = false,
                        nearClipPlane = 0.30,
                        Type = "Camera",
                    },
                },
                hierarchy = "USCamera_2",
                layer = "Default",
                localPosition = {
                    55,
                    34.10,
                    90.20,
                },
                localRotation = {
                    0.13,
                    -0.69,
                    0.13,
                    0.70,
                },
                localScale = {
                    1,
                    1,
                    1,
                },
                name = "USCamera_2",
                tag = "Untagged",
            },
        },
        localScale = {
            1,
            1,
            1,
        },
        name = "USSeqActorRoot_map3_2",
        position = {
            0,
            0,
            0,
        },
        rotation = {
            0,
            0,
            0,
            1,
        },
        storePath = "",
    },
    Version = 14,
}
