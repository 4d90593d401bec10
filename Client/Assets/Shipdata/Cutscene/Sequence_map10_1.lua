{
    Duration = 7.26,
    IsLoopping = false,
    IsPingPonging = false,
    Name = "Sequence_map10_1",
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
                            FireTime = 0.09,
                            KeyframeCamera = {
                                hierarchyPath = "USSeqActorRoot_map10_1/USCamera",
                            },
                        },
                        {
                            FireTime = 2.85,
                            KeyframeCamera = {
                                hierarchyPath = "USSeqActorRoot_map10_1/11111",
                            },
                        },
                        {
                            FireTime = 4.94,
                            KeyframeCamera = {
                                hierarchyPath = "USCamera_!",
                            },
                        },
                    },
                    Type = "USTimelineObserver",
                },
            },
        },
        {
            AffectedObject = {
                hierarchyPath = "USSeqActorRoot_map10_1/n_10",
            },
            Index = 2,
            Name = "Timelines for n_10",
            Timelines = {
                {
                    Events = {
                        {
                            animationClipName = "walk",
                            Duration = 4,
                            FireTime = 0,
                            Type = "USPlayAdvancedAnimEvent",
                        },
                        {
                            animationClipName = "idle_rest",
                            Duration = 3.36,
                            FireTime = 3.90,
                            Type = "USPlayAdvancedAnimEvent",
                        },
                        {
                            animationClipName = "idle",
                            Duration = 1,
                            FireTime = 7.26,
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
                assetPath = "Assets/Resources/Prefab/role/npc/n_10.prefab",
                hierarchy = "n_10",
                hierarchyDepth = 0,
                layer = "CutsceneActor",
                localPosition = {
                    74.10,
                    25.80,
                    108.40,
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
                name = "n_10",
                parentActorRef = -1,
                skin = "None",
                tag = "Untagged",
            },
        },
        hierarchy = "USSeqActorRoot_map10_1",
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
                    75.30,
                    29.40,
                    110.20,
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
                hierarchy = "11111",
                layer = "Default",
                localPosition = {
                    72.80,
                    28.60,
                    106.90,
                },
                localRotation = {
                    0.06,
                    0.97,
                    -0.21,
                    0.10,
                },
                localScale = {
                    1,
                    1,
                    1,
                },
                name = "11111",
                tag = "Untagged",
            },
        },
        localScale = {
            1,
            1,
            1,
        },
        name = "USSeqActorRoot_map10_1",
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
