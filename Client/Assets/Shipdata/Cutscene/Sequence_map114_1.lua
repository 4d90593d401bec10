{
    Duration = 5.80,
    IsLoopping = false,
    IsPingPonging = false,
    Name = "Sequence_map114_1",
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
                hierarchyPath = "USSeqActorRoot_map114_1/m_2",
            },
            Index = 1,
            Name = "Timelines for m_2",
            Timelines = {
                {
                    Events = {
                        {
                            animationClipName = "idle",
                            Duration = 5.80,
                            FireTime = 0,
                            Type = "USPlayAdvancedAnimEvent",
                            wrapMode = "Loop",
                        },
                        {
                            FireTime = 0.50,
                            owner = {
                                hierarchyPath = "USSeqActorRoot_map114_1/m_2",
                            },
                            seqActorRoot = {
                                hierarchyPath = "USSeqActorRoot_map114_1",
                            },
                            soundname = "ck_3_liefengzhan1",
                            Type = "USSoundEvent",
                        },
                    },
                    Name = "Event Timeline",
                    Type = "USTimelineEvent",
                },
            },
        },
        {
            AffectedObject = {
                hierarchyPath = "USSeqActorRoot_map114_1/USCamera",
            },
            Index = 2,
            Name = "Timelines for USCamera",
            Timelines = {
                {
                    EndTime = 5.80,
                    Keyframes = {
                        {
                            48.20,
                            31.60,
                            80.30,
                        },
                        {
                            46.50,
                            30.90,
                            85.70,
                        },
                    },
                    LookAtTarget = {
                        hierarchyPath = "USSeqActorRoot_map114_1/m_2",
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
                        48.20,
                        31.60,
                        80.30,
                    },
                    SourceRotation = {
                        0,
                        0.71,
                        0,
                        0.71,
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
        actorSkins = {
            {
                awaken = 0,
                bodyFashion = 0,
                bodyId = 305,
                career = "Undefine",
                enhLevel = 0,
                mount = 0,
                name = "狂暴山魈",
                offhand = 0,
                offhandFashion = 0,
                polymorph = 0,
                type = "Monster",
                weapon = 0,
                weaponFashion = 0,
            },
        },
        externalActors = {
            {
                active = true,
                assetPath = "Assets/Resources/Prefab/role/monster/m_2.prefab",
                hierarchy = "m_2",
                hierarchyDepth = 0,
                layer = "CutsceneActor",
                localPosition = {
                    50.70,
                    27.40,
                    83.90,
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
                name = "m_2",
                parentActorRef = -1,
                skin = "Skin0",
                tag = "Untagged",
            },
        },
        externalSounds = {
            "ck_3_liefengzhan1",
        },
        hierarchy = "USSeqActorRoot_map114_1",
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
                    48.20,
                    31.60,
                    80.30,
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
        name = "USSeqActorRoot_map114_1",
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
