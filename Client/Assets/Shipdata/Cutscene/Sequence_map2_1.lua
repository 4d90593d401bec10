{
    Duration = 6,
    IsLoopping = false,
    IsPingPonging = false,
    Name = "Sequence_map2_1",
    PlaybackRate = 1,
    RunningTime = 0,
    TimelineContainers = {
        {
            Index = -1,
            Name = "_Timelines for Observer",
            Timelines = {
                {
                    elapsedTime = 0,
                    layersToIgnore = 0,
                    Name = "Observer",
                    Type = "USTimelineObserver",
                },
            },
        },
        {
            AffectedObject = {
                assetPath = "Assets/Resources/Prefab/role/monster/m_226.prefab",
                hierarchyPath = "USSeqActorRoot_map2_1/m_226",
            },
            Index = 1,
            Name = "Timelines for m_226",
            Timelines = {
                {
                    elapsedTime = 0,
                    Events = {
                        {
                            animationClipName = "idle",
                            Duration = 6,
                            FireTime = 0,
                            Name = "USPlayAdvancedAnimEvent",
                            Type = "USPlayAdvancedAnimEvent",
                            wrapMode = "Loop",
                        },
                        {
                            FireTime = 1.50,
                            Name = "USSoundEvent",
                            owner = {
                                hierarchyPath = "USSeqActorRoot_map2_1/m_226",
                            },
                            seqActorRoot = {
                                hierarchyPath = "USSeqActorRoot_map2_1",
                            },
                            soundname = "",
                            Type = "USSoundEvent",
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
                assetPath = "Assets/Resources/Prefab/role/monster/m_226.prefab",
                hierarchy = "m_226",
                hierarchyDepth = 0,
                layer = "CutsceneActor",
                localPosition = {
                    58.20,
                    18.30,
                    75.60,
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
                name = "m_226",
                parentActorRef = -1,
                skin = "None",
                tag = "Untagged",
            },
        },
        hierarchy = "USSeqActorRoot_map2_1",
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
                    60.50,
                    22,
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
                name = "USCamera",
                tag = "Untagged",
            },
        },
        localScale = {
            1,
            1,
            1,
        },
        name = "USSeqActorRoot_map2_1",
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
