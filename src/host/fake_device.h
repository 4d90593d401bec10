// Fake device facts and the setting services (memory, collection, quality), and the resource loaders.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/value.h"

namespace shipdata::host {

struct DeviceFakeState {
  std::string phone_brand = "StandIn";
  std::string phone_model = "Model 1";
  double phone_max_ram = 3072;      // MB
  double available_ram = 1536;      // MB
  std::string cpu_name = "StandIn Octa";
  double cpu_frequency = 1803264;   // kHz
  int cores = 8;
};

// One player model path group (fields baseBodyPath, morphedBodyPath).
class ModelPathGroup : public HostObject {
 public:
  ModelPathGroup(std::string base, std::string morphed)
      : HostObject("KelmScene.ModelPathMan+PlayerModelPathGroup"), base_body_path(std::move(base)),
        morphed_body_path(std::move(morphed)) {}
  std::string base_body_path;
  std::string morphed_body_path;
};

struct ResourceFakeState {
  // GetPlayerModelPathGroup(index): the group at that index, nil beyond the list or where null.
  std::vector<std::shared_ptr<ModelPathGroup>> model_path_groups;
  std::shared_ptr<HostObject> resources_manager = std::make_shared<HostObject>("ResourcesManager");
};

}  // namespace shipdata::host
