{
    Duration = 7.30,
    IsLoopping = false,
    IsPingPonging = false,
    Name = "Sequence_map102_1",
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
                                hierarchyPath = "USSeqActorRoot_map102_1/USCamera",
                            },
                        },
                        {
                            FireTime = 2.71,
                            KeyframeCamera = {
                                hierarchyPath = "USSeqActorRoot_map102_1/USCamera_1",
                            },
                        },
                    },
                    Type = "USTimelineObserver",
                },
            },
        },
        {
            AffectedObject = {
                hierarchyPath = "USSeqActorRoot_map102_1/m_35",
            },
            Index = 1,
            Name = "Timelines for m_35",
            Timelines = {
                {
                    Events = {
                        {
                            animationClipName = "run",
                            Duration = 7.27,
                            FireTime = 0.03,
                            Type = "USPlayAdvancedAnimEvent",
                            wrapMode = "Loop",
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
                assetPath = "Assets/Resources/Prefab/role/monster/m_35.prefab",
                hierarchy = "m_35",
                hierarchyDepth = 0,
                layer = "CutsceneActor",
                localPosition = {
                    40.30,
                    48.60,
                    68.10,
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
                name = "m_35",
                parentActorRef = -1,
                skin = "None",
                tag = "Untagged",
            },
        },
        hierarchy = "USSeqActorRoot_map102_1",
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
                    38.70,
                    52.40,
                    65.90,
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
                    42.20,
                    51.80,
                    70.40,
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
        name = "USSeqActorRoot_map102_1",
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
