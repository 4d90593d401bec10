{
    Duration = 7.74,
    IsLoopping = false,
    IsPingPonging = false,
    Name = "Sequence_map9_1",
    PlaybackRate = 1,
    TimelineContainers = {
        {
            Index = 1,
            Name = "_Timelines for Observer",
            Timelines = {
                {
                    Name = "Observer",
                    observerKeyframes = {
                        {
                            FireTime = 0.11,
                            KeyframeCamera = {
                                hierarchyPath = "USSeqActorRoot_map9_1/USCamera",
                            },
                        },
                        {
                            FireTime = 3.35,
                            KeyframeCamera = {
                                hierarchyPath = "USSeqActorRoot_map9_1/USCamera_1",
                            },
                        },
                    },
                    Type = "USTimelineObserver",
                },
            },
        },
        {
            AffectedObject = {
                hierarchyPath = "USSeqActorRoot_map9_1/m_140_1",
            },
            Index = 2,
            Name = "Timelines for m_140_1",
            Timelines = {
                {
                    Events = {
                        {
                            animationClipName = "walk",
                            Duration = 5.48,
                            FireTime = 0,
                            Type = "USPlayAdvancedAnimEvent",
                            wrapMode = "Loop",
                        },
                    },
                    Name = "Event Timeline",
                    Type = "USTimelineEvent",
                },
                {
                    Events = {
                        {
                            enable = true,
                            FireTime = 0,
                            Type = "USEnableObjectEvent",
                        },
                        {
                            Duration = -0.70,
                            enable = false,
                            FireTime = 5.48,
                            Type = "USEnableObjectEvent",
                        },
                    },
                    Name = "Event Timeline",
                    Type = "USTimelineEvent",
                },
                {
                    EndTime = 5.48,
                    Keyframes = {
                        {
                            99.80,
                            15.10,
                            58.20,
                        },
                        {
                            102.90,
                            15.10,
                            65.10,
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
                        99.80,
                        15.10,
                        58.20,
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
        {
            AffectedObject = {
                hierarchyPath = "USSeqActorRoot_map9_1/m_140",
            },
            Index = 3,
            Name = "Timelines for m_140",
            Timelines = {
                {
                    Events = {
                        {
                            animationClipName = "idle",
                            Duration = 7.74,
                            FireTime = 0,
                            Type = "USPlayAdvancedAnimEvent",
                        },
                    },
                    Name = "Event Timeline",
                    Type = "USTimelineEvent",
                },
            },
        },
    },
    UpdateOnFixedUpdate = false,
    USSeqActorRoot = {
        externalActors = {
            {
                active = true,
                assetPath = "Assets/Resources/Prefab/role/monster/m_140.prefab",
                hierarchy = "m_140_1",
                hierarchyDepth = 0,
                layer = "CutsceneActor",
                localPosition = {
                    99.80,
                    15.10,
                    58.20,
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
                name = "m_140_1",
                parentActorRef = -1,
                skin = "None",
                tag = "Untagged",
            },
            {
                active = true,
                assetPath = "Assets/Resources/Prefab/role/monster/m_140.prefab",
                hierarchy = "m_140",
                hierarchyDepth = 0,
                layer = "CutsceneActor",
                localPosition = {
                    103.60,
                    15.10,
                    63.70,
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
                name = "m_140",
                parentActorRef = -1,
                skin = "None",
                tag = "Untagged",
            },
        },
        hierarchy = "USSeqActorRoot_map9_1",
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
                    101.20,
                    18.70,
                    60.40,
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
                    104.50,
                    19.30,
                    66.80,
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
        },
        localScale = {
            1,
            1,
            1,
        },
        name = "USSeqActorRoot_map9_1",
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
