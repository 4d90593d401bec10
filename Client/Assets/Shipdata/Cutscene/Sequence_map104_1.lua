{
    Duration = 7.20,
    IsLoopping = false,
    IsPingPonging = false,
    Name = "Sequence_map104_1",
    PlaybackRate = 1,
    TimelineContainers = {
        {
            Index = 1,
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
                hierarchyPath = "USSeqActorRoot_map104_1/m_10",
            },
            Index = 2,
            Name = "Timelines for m_10",
            Timelines = {
                {
                    Events = {
                        {
                            animationClipName = "idle",
                            Duration = 7.20,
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
                            Duration = 6,
                            FireTime = 3.69,
                            path = "monster/ns_90010",
                            position = {
                                0,
                                0,
                                0,
                            },
                            slot = "Origin",
                            target = {
                                hierarchyPath = "USSeqActorRoot_map104_1/m_10",
                            },
                            Type = "USPlaySlotVFX",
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
                assetPath = "Assets/Resources/Prefab/role/monster/m_10.prefab",
                hierarchy = "m_10",
                hierarchyDepth = 0,
                layer = "CutsceneActor",
                localPosition = {
                    60.40,
                    20.10,
                    38.20,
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
                name = "m_10",
                parentActorRef = -1,
                skin = "None",
                tag = "Untagged",
            },
        },
        hierarchy = "USSeqActorRoot_map104_1",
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
                    62.10,
                    24.30,
                    35.60,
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
        name = "USSeqActorRoot_map104_1",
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
