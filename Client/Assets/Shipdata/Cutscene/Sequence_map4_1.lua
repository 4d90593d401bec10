{
    Duration = 7.48,
    IsLoopping = false,
    IsPingPonging = false,
    Name = "Sequence_map4_1",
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
                            KeyframeCamera = {
                                hierarchyPath = "USSeqActorRoot_map4_1/USCamera",
                            },
                        },
                    },
                    Type = "USTimelineObserver",
                },
            },
        },
        {
            AffectedObject = {
                hierarchyPath = "USSeqActorRoot_map4_1/m_152",
            },
            Index = 1,
            Name = "Timelines for m_152",
            Timelines = {
                {
                    Events = {
                        {
                            animationClipName = "idle",
                            Duration = 4.10,
                            FireTime = 0,
                            Type = "USPlayAdvancedAnimEvent",
                        },
                        {
                            animationClipName = "cast",
                            Duration = 1.40,
                            FireTime = 6.08,
                            Type = "USPlayAdvancedAnimEvent",
                            wrapMode = "Once",
                        },
                        {
                            animationClipName = "walk1",
                            Duration = 2,
                            FireTime = 4.08,
                            Type = "USPlayAdvancedAnimEvent",
                        },
                    },
                    Name = "Event Timeline",
                    Type = "USTimelineEvent",
                },
            },
        },
        {
            AffectedObject = {
                hierarchyPath = "USSeqActorRoot_map4_1/USCamera",
            },
            Index = 2,
            Name = "Timelines for USCamera",
            Timelines = {
                {
                    elapsedTime = 4.53,
                    EndTime = 0.79,
                    Keyframes = {
                        {
                            80.20,
                            20.60,
                            30.70,
                        },
                        {
                            79.10,
                            19.80,
                            32.60,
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
                        80.20,
                        20.60,
                        30.70,
                    },
                    SourceRotation = {
                        0.08,
                        0.38,
                        -0.03,
                        0.92,
                    },
                    SplineOrientationMode = "ManualOrientation",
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
                assetPath = "Assets/Resources/Prefab/role/monster/m_152.prefab",
                hierarchy = "m_152",
                hierarchyDepth = 0,
                layer = "CutsceneActor",
                localPosition = {
                    78.50,
                    16.20,
                    35.40,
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
                name = "m_152",
                parentActorRef = -1,
                skin = "None",
                tag = "Untagged",
            },
        },
        hierarchy = "USSeqActorRoot_map4_1",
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
                    80.20,
                    20.60,
                    30.70,
                },
                localRotation = {
                    0.08,
                    0.38,
                    -0.03,
                    0.92,
                },
                localScale = {
                    1,
                    1,
                    1,
                },
                name = "USCamera",
                tag = "Untagged",
            },
        },
        localScale = {
            1,
            1,
            1,
        },
        name = "USSeqActorRoot_map4_1",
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
