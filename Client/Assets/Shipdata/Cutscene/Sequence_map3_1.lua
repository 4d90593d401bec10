{
    Duration = 10,
    IsLoopping = false,
    IsPingPonging = false,
    Name = "Sequence_map3_1",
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
                                hierarchyPath = "USSeqActorRoot_map3_1/USCamera",
                            },
                        },
                        {
                            FireTime = 3.84,
                            KeyframeCamera = {
                                hierarchyPath = "USSeqActorRoot_map3_1/USCamera_1",
                            },
                        },
                    },
                    Type = "USTimelineObserver",
                },
            },
        },
        {
            AffectedObject = {
                hierarchyPath = "USSeqActorRoot_map3_1/m_102",
            },
            Index = 1,
            Name = "Timelines for m_102",
            Timelines = {
                {
                    Events = {
                        {
                            animationClipName = "idle_rest",
                            Duration = 3.84,
                            FireTime = 0,
                            Type = "USPlayAdvancedAnimEvent",
                        },
                        {
                            animationClipName = "baseattack2",
                            Duration = 3,
                            FireTime = 3.84,
                            Type = "USPlayAdvancedAnimEvent",
                            wrapMode = "Once",
                        },
                        {
                            animationClipName = "baseattack3",
                            Duration = 3.16,
                            FireTime = 6.84,
                            Type = "USPlayAdvancedAnimEvent",
                            wrapMode = "ClampForever",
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
                assetPath = "Assets/Resources/Prefab/role/monster/m_102.prefab",
                hierarchy = "m_102",
                hierarchyDepth = 0,
                layer = "CutsceneActor",
                localPosition = {
                    35.50,
                    37.60,
                    99.20,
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
                name = "m_102",
                parentActorRef = -1,
                skin = "None",
                tag = "Untagged",
            },
        },
        hierarchy = "USSeqActorRoot_map3_1",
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
                    33.40,
                    41.20,
                    101.70,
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
                    36.10,
                    40.50,
                    97.30,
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
        name = "USSeqActorRoot_map3_1",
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
