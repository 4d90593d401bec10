// The settable state behind the fake classes, one part per area, and the table of fake modules.
//
// To add fakes: put the state a test needs to set or read into the area's struct here (or a new one
// added to FakeState), register the classes in that area's Register function (fake_<area>.cpp), and,
// for a new area, add one row to kFakeModules in fake_modules.cpp.
#pragma once

#include <string>
#include <vector>

#include "host/fake_device.h"
#include "host/fake_engine.h"
#include "host/fake_ui.h"
#include "host/fake_world.h"
#include "host/value.h"

namespace shipdata::host {

class FakeRegistry;
class Host;

// ScriptManager and the functor type.
struct ScriptServicesState {
  ObjectPtr manager;  // ScriptManager.sharedInstance; null: no script manager
};

struct FakeState {
  ScriptServicesState script;
  EngineState engine;
  WorldFakeState world;
  MissionFakeState missions;
  UiFakeState ui;
  DeviceFakeState device;
  ResourceFakeState resources;
};

// Adds every fake class of every area to the registry (before any declaration runs).
void RegisterFakes(FakeRegistry& registry, Host& host);
// Sets the host globals that are not classes (after the binding object exists).
void InstallFakeGlobals(Host& host);

// One row per area.
struct FakeModule {
  const char* area;
  void (*register_classes)(FakeRegistry& registry, Host& host);
  void (*install_globals)(Host& host);  // may be null
};

void RegisterScriptServiceFakes(FakeRegistry& registry, Host& host);
void RegisterEngineFakes(FakeRegistry& registry, Host& host);
void RegisterWorldFakes(FakeRegistry& registry, Host& host);
void RegisterUiFakes(FakeRegistry& registry, Host& host);
void InstallUiGlobals(Host& host);
void RegisterDeviceFakes(FakeRegistry& registry, Host& host);
void InstallDatasetService(Host& host);

}  // namespace shipdata::host
