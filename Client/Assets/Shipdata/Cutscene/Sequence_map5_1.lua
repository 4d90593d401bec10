{
    Duration = 10,
    IsLoopping = false,
    IsPingPonging = false,
    Name = "Sequence_map5_1",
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
                            FireTime = 0.02,
                            KeyframeCamera = {
                                hierarchyPath = "USSeqActorRoot_map5_1/USCamera",
                            },
                        },
                        {
                            FireTime = 5.80,
                            KeyframeCamera = {
                                hierarchyPath = "USSeqActorRoot_map5_1/USCamera_1",
                            },
                        },
                    },
                    Type = "USTimelineObserver",
                },
            },
        },
        {
            AffectedObject = {
                hierarchyPath = "USSeqActorRoot_map5_1/m_136",
            },
            Index = 1,
            Name = "Timelines for m_136",
            Timelines = {
                {
                    Events = {
                        {
                            animationClipName = "idle_rest01",
                            Duration = 5,
                            FireTime = 0,
                            Type = "USPlayAdvancedAnimEvent",
                        },
                        {
                            animationClipName = "walk",
                            Duration = 4.99,
                            FireTime = 5.01,
                            Type = "USPlayAdvancedAnimEvent",
                            wrapMode = "Loop",
                        },
                    },
                    Name = "Event Timeline",
                    Type = "USTimelineEvent",
                },
                {
                    elapsedTime = 6.49,
                    EndTime = 6.26,
                    Keyframes = {
                        {
                            41.50,
                            11.20,
                            52.80,
                        },
                        {
                            44.90,
                            11.20,
                            54.30,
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
                        41.50,
                        11.20,
                        52.80,
                    },
                    SourceRotation = {
                        0,
                        0.71,
                        0,
                        0.71,
                    },
                    SplineOrientationMode = "LookAhead",
                    StartTime = 5.36,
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
                assetPath = "Assets/Resources/Prefab/role/monster/m_136.prefab",
                hierarchy = "m_136",
                hierarchyDepth = 0,
                layer = "CutsceneActor",
                localPosition = {
                    41.50,
                    11.20,
                    52.80,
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
                name = "m_136",
                parentActorRef = -1,
                skin = "None",
                tag = "Untagged",
            },
        },
        hierarchy = "USSeqActorRoot_map5_1",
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
                    40.20,
                    14.60,
                    50.30,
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
                    46.80,
                    13.90,
                    55.10,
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
        name = "USSeqActorRoot_map5_1",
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
