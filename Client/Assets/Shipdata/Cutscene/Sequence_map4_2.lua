{
    Duration = 4.40,
    IsLoopping = false,
    IsPingPonging = false,
    Name = "Sequence_map4_2",
    PlaybackRate = 1,
    TimelineContainers = {
        {
            Index = -1,
            Name = "_Timelines for Observer",
            Timelines = {
                {
                    Name = "Observer",
                    Type = "USTimelineObserver",
                },
            },
        },
        {
            AffectedObject = {
                hierarchyPath = "USSeqActorRoot_map4_2/m_194",
            },
            Index = 1,
            Name = "Timelines for m_194",
            Timelines = {
                {
                    Events = {
                        {
                            animationClipName = "idle",
                            Duration = 4.40,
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
                            FireTime = 1.14,
                            path = "monster/ns_90003",
                            position = {
                                0,
                                0,
                                0,
                            },
                            slot = "Origin",
                            target = {
                                hierarchyPath = "USSeqActorRoot_map4_2/m_194",
                            },
                            Type = "USPlaySlotVFX",
                        },
                        {
                            FireTime = 1.14,
                            path = "monster/m_52",
                            position = {
                                87.50,
                                42.10,
                                119.80,
                            },
                            slot = "Origin",
                            Type = "USPlaySlotVFX",
                        },
                        {
                            FireTime = 1.15,
                            path = "monster/m_52",
                            position = {
                                89.20,
                                42.10,
                                121.40,
                            },
                            slot = "Origin",
                            Type = "USPlaySlotVFX",
                        },
                        {
                            FireTime = 1.16,
                            path = "monster/m_52",
                            position = {
                                91,
                                42.10,
                                118.90,
                            },
                            slot = "Origin",
                            Type = "USPlaySlotVFX",
                        },
                    },
                    Name = "Event Timeline",
                    Type = "USTimelineEvent",
                },
            },
        },
        {
            AffectedObject = {
                hierarchyPath = "USSeqActorRoot_map4_2/m_194_1",
            },
            Index = 2,
            Name = "Timelines for m_194_1",
            Timelines = {
                {
                    Events = {
                        {
                            animationClipName = "battleready",
                            Duration = 4.38,
                            FireTime = 0.02,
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
                hierarchyPath = "USSeqActorRoot_map4_2/m_194_2",
            },
            Index = 3,
            Name = "Timelines for m_194_2",
            Timelines = {
                {
                    Events = {
                        {
                            animationClipName = "idle_rest1",
                            Duration = 4.36,
                            FireTime = 0.04,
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
                assetPath = "Assets/Resources/Prefab/role/monster/m_194.prefab",
                hierarchy = "m_194",
                hierarchyDepth = 0,
                layer = "CutsceneActor",
                localPosition = {
                    88.60,
                    42.10,
                    116.20,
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
                name = "m_194",
                parentActorRef = -1,
                skin = "None",
                tag = "Untagged",
            },
            {
                active = true,
                assetPath = "Assets/Resources/Prefab/role/monster/m_194.prefab",
                hierarchy = "m_194_1",
                hierarchyDepth = 0,
                layer = "CutsceneActor",
                localPosition = {
                    86.90,
                    42.10,
                    118.30,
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
                name = "m_194_1",
                parentActorRef = -1,
                skin = "None",
                tag = "Untagged",
            },
            {
                active = true,
                assetPath = "Assets/Resources/Prefab/role/monster/m_194.prefab",
                hierarchy = "m_194_2",
                hierarchyDepth = 0,
                layer = "CutsceneActor",
                localPosition = {
                    90.10,
                    42.10,
                    114.70,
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
                name = "m_194_2",
                parentActorRef = -1,
                skin = "None",
                tag = "Untagged",
            },
        },
        hierarchy = "USSeqActorRoot_map4_2",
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
                    90.30,
                    45.80,
                    120.40,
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
        },
        localScale = {
            1,
            1,
            1,
        },
        name = "USSeqActorRoot_map4_2",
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
