// Device profiling: the phone's hardware facts (`DeviceInfo`) and the performance deductions
// (`GamePerformanceCaculate`). The formulas are plain C++ evaluated in the written order.
#pragma once

#include <lua.hpp>

namespace shipdata::game {

// `GetLerpData(minData, maxData, caculateData)`: 1 above the maximum, 0 below the minimum, else the
// position of the value between the two.
double GetLerpData(double minData, double maxData, double caculateData);

// Deduction points for the processor frequency (kHz), the total and the available memory (MB).
double MobilePerformancePoint(double cpuFrequence_kHz, double totalMemory_MB, double avavibleMemory_MB);
// Deduction points for the graphics fill rate and shader level.
double MobileGPUPerformancePoint(double graphicsPixelFillrate, double graphicsShaderLevel);

// `require "GamePerformanceCaculate"`: the two deduction functions.
int OpenGamePerformanceCaculate(lua_State* L);
// `require "DeviceInfo"`: the device record, read once from the host's `PlatformHelper.DevicesInfo`.
int OpenDeviceInfo(lua_State* L);

}  // namespace shipdata::game
