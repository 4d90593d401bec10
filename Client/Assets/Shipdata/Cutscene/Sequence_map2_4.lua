{
    Duration = 8.63,
    IsLoopping = false,
    IsPingPonging = false,
    Name = "Sequence_map2_4",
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
                                hierarchyPath = "USSeqActorRoot_map2_4/USCamera",
                            },
                        },
                        {
                            FireTime = 3.09,
                            KeyframeCamera = {
                                hierarchyPath = "USSeqActorRoot_map2_4/USCamera_2",
                            },
                        },
                    },
                    Type = "USTimelineObserver",
                },
            },
        },
        {
            AffectedObject = {
                hierarchyPath = "USSeqActorRoot_map2_4/player_1_1",
            },
            Index = 1,
            Name = "Timelines for player_1_1",
            Timelines = {
                {
                    Events = {
                        {
                            animationClipName = "battleready",
                            Duration = 4,
                            FireTime = 0.01,
                            Type = "USPlayAdvancedAnimEvent",
                            wrapMode = "Loop",
                        },
                        {
                            animationClipName = "baseattack1",
                            Duration = 2,
                            FireTime = 3.90,
                            Type = "USPlayAdvancedAnimEvent",
                            wrapMode = "Once",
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
                assetPath = "Assets/Resources/Prefab/role/player_1/player_1_1.prefab",
                hierarchy = "player_1_1",
                hierarchyDepth = 0,
                layer = "CutsceneActor",
                localPosition = {
                    70.20,
                    26.10,
                    43,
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
                name = "player_1_1",
                parentActorRef = -1,
                skin = "None",
                tag = "Untagged",
            },
        },
        hierarchy = "USSeqActorRoot_map2_4",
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
                    71.30,
                    30.20,
                    40.50,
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
                        fieldOfView = 50,
                        isOrthoGraphic = false,
                        nearClipPlane = 0.30,
                        Type = "Camera",
                    },
                },
                hierarchy = "USCamera_2",
                layer = "Default",
                localPosition = {
                    69.90,
                    28.40,
                    44.80,
                },
                localRotation = {
                    0.10,
                    -0.35,
                    0.04,
                    0.93,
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
        name = "USSeqActorRoot_map2_4",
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
