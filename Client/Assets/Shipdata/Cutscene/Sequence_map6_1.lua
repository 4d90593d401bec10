{
    Duration = 8.30,
    IsLoopping = false,
    IsPingPonging = false,
    Name = "Sequence_map6_1",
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
                            KeyframeCamera = {
                                hierarchyPath = "USSeqActorRoot_map6_1/USCamera",
                            },
                        },
                        {
                            FireTime = 3.97,
                            KeyframeCamera = {
                                hierarchyPath = "USSeqActorRoot_map6_1/USCamera_1",
                            },
                        },
                        {
                            FireTime = 5.72,
                            KeyframeCamera = {
                                hierarchyPath = "USSeqActorRoot_map6_1/USCamera_2",
                            },
                        },
                    },
                    Type = "USTimelineObserver",
                },
            },
        },
        {
            AffectedObject = {
                hierarchyPath = "USSeqActorRoot_map6_1/m_195",
            },
            Index = 2,
            Name = "Timelines for m_195",
            Timelines = {
                {
                    Events = {
                        {
                            animationClipName = "idle",
                            Duration = 9.65,
                            FireTime = 0,
                            Type = "USPlayAdvancedAnimEvent",
                            wrapMode = "Loop",
                        },
                    },
                    Name = "Event Timeline",
                    Type = "USTimelineEvent",
                },
            },
        },
        {
            AffectedObject = {
                hierarchyPath = "USSeqActorRoot_map6_1/m_195_1",
            },
            Index = 3,
            Name = "Timelines for m_195_1",
            Timelines = {
                {
                    Events = {
                        {
                            animationClipName = "buff",
                            Duration = 8.30,
                            FireTime = 0,
                            Type = "USPlayAdvancedAnimEvent",
                        },
                    },
                    Name = "Event Timeline",
                    Type = "USTimelineEvent",
                },
                {
                    elapsedTime = 5.26,
                    EndTime = 4,
                    Keyframes = {
                        {
                            26.30,
                            33.40,
                            38.50,
                        },
                        {
                            28.80,
                            33.40,
                            41.90,
                        },
                        {
                            31.20,
                            33.40,
                            41.40,
                        },
                    },
                    LookAtTarget = {
                        hierarchyPath = "USSeqActorRoot_map6_1/m_195",
                    },
                    Name = "Object Path Timeline",
                    ObjectSpline = {
                        SplineColor = {
                            1,
                            1,
                            1,
                            1,
                        },
                        SplineSolver = "QuadraticSplineSolver",
                    },
                    SourcePosition = {
                        26.30,
                        33.40,
                        38.50,
                    },
                    SourceRotation = {
                        0,
                        0.71,
                        0,
                        0.71,
                    },
                    SplineOrientationMode = "ManualOrientation",
                    StartTime = 1,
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
                assetPath = "Assets/Resources/Prefab/role/monster/m_195.prefab",
                hierarchy = "m_195",
                hierarchyDepth = 0,
                layer = "CutsceneActor",
                localPosition = {
                    32.10,
                    33.40,
                    42.20,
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
                name = "m_195",
                parentActorRef = -1,
                skin = "None",
                tag = "Untagged",
            },
            {
                active = true,
                assetPath = "Assets/Resources/Prefab/role/monster/m_195.prefab",
                hierarchy = "m_195_1",
                hierarchyDepth = 0,
                layer = "CutsceneActor",
                localPosition = {
                    26.30,
                    33.40,
                    38.50,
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
                name = "m_195_1",
                parentActorRef = -1,
                skin = "None",
                tag = "Untagged",
            },
        },
        hierarchy = "USSeqActorRoot_map6_1",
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
                    30.40,
                    36.20,
                    40.10,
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
                    34.70,
                    35.80,
                    44.60,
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
                        aspect = 1.33,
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
                        fieldOfView = 50,
                        isOrthoGraphic = false,
                        nearClipPlane = 0.30,
                        Type = "Camera",
                    },
                },
                hierarchy = "USCamera_2",
                layer = "Default",
                localPosition = {
                    28.90,
                    37.10,
                    46.30,
                },
                localRotation = {
                    0.11,
                    0.55,
                    -0.07,
                    0.83,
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
        name = "USSeqActorRoot_map6_1",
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
