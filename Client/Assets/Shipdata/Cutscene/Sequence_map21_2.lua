{
    Duration = 7.15,
    IsLoopping = false,
    IsPingPonging = false,
    Name = "Sequence_map21_2",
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
                                hierarchyPath = "USSeqActorRoot_map21_2/USCamera",
                            },
                        },
                        {
                            FireTime = 1.12,
                            KeyframeCamera = {
                                hierarchyPath = "USSeqActorRoot_map21_2/USCamera_1",
                            },
                        },
                        {
                            FireTime = 3.20,
                            KeyframeCamera = {
                                hierarchyPath = "USSeqActorRoot_map21_2/USCamera_2",
                            },
                        },
                    },
                    Type = "USTimelineObserver",
                },
            },
        },
        {
            AffectedObject = {
                hierarchyPath = "USSeqActorRoot_map21_2/m_1",
            },
            Index = 1,
            Name = "Timelines for m_1",
            Timelines = {
                {
                    Events = {
                        {
                            animationClipName = "baseattack3",
                            Duration = 1,
                            FireTime = 0,
                            Type = "USPlayAdvancedAnimEvent",
                            wrapMode = "Once",
                        },
                        {
                            animationClipName = "idle",
                            Duration = 6.15,
                            FireTime = 1,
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
                assetPath = "Assets/Resources/Prefab/role/monster/m_1.prefab",
                hierarchy = "m_1",
                hierarchyDepth = 0,
                layer = "CutsceneActor",
                localPosition = {
                    69.30,
                    36.80,
                    87.10,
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
                name = "m_1",
                parentActorRef = -1,
                skin = "None",
                tag = "Untagged",
            },
        },
        hierarchy = "USSeqActorRoot_map21_2",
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
                    68.20,
                    40.10,
                    85.30,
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
                    71.50,
                    39.40,
                    88.90,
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
                    66.10,
                    41.20,
                    90.60,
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
        name = "USSeqActorRoot_map21_2",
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
