#include "game/device_tuning.h"

#include "lua/vm.h"

namespace shipdata::game {

namespace {

constexpr double topCpuFrequence_kHz = 1803264;
constexpr double normalCpuFrequence_kHz = 1590240;
constexpr double lowerCpuFrequence_kHz = 1162240;
constexpr double topTotalMemory_MB = 2186;
constexpr double normalTotalMemory_MB = 1524;
constexpr double lowerTotalMemory_MB = 1024;
constexpr double topAvavibleMemory_MB = 700;
constexpr double topGraphicsPixelFillrate = 3000;
constexpr double topGraphicsShaderLevel = 30;

int LuaMobilePerformancePoint(lua_State* L) {
  lua_pushnumber(L, MobilePerformancePoint(luaL_checknumber(L, 1), luaL_checknumber(L, 2), luaL_checknumber(L, 3)));
  return 1;
}

int LuaMobileGPUPerformancePoint(lua_State* L) {
  lua_pushnumber(L, MobileGPUPerformancePoint(luaL_checknumber(L, 1), luaL_checknumber(L, 2)));
  return 1;
}

}  // namespace

double GetLerpData(double minData, double maxData, double caculateData) {
  if (caculateData > maxData) return 1;
  if (caculateData < minData) return 0;
  return (caculateData - minData) / (maxData - minData);
}

double MobilePerformancePoint(double c, double m, double a) {
  double points = 0;
  if (c > 100) {
    if (c >= normalCpuFrequence_kHz)
      points = points + (1 - GetLerpData(normalCpuFrequence_kHz, topCpuFrequence_kHz, c)) * 21 * 0.3;
    else if (c >= lowerCpuFrequence_kHz)
      points = points + 21 * 0.3 + (1 - GetLerpData(lowerCpuFrequence_kHz, normalCpuFrequence_kHz, c)) * 21 * 0.2;
    else
      points = points + (2 - GetLerpData(0, lowerCpuFrequence_kHz, c)) * 21 * 0.5;
  }
  if (m > 0) {
    if (m >= normalTotalMemory_MB)
      points = points + (1 - GetLerpData(normalTotalMemory_MB, topTotalMemory_MB, m)) * 14 * 0.2;
    else if (m >= lowerTotalMemory_MB)
      points = points + 14 * 0.2 + (1 - GetLerpData(lowerTotalMemory_MB, normalTotalMemory_MB, m)) * 14 * 0.3;
    else
      points = points + (2 - GetLerpData(0, lowerTotalMemory_MB, m)) * 14 * 0.5;
  }
  if (a > 0) {
    if (a > topAvavibleMemory_MB) a = topAvavibleMemory_MB;
    points = points + ((topAvavibleMemory_MB - a) / topAvavibleMemory_MB) * 35;
  }
  return points;
}

double MobileGPUPerformancePoint(double f, double s) {
  double points = 0;
  if (f > 0) {
    if (f > topGraphicsPixelFillrate) f = topGraphicsPixelFillrate;
    points = points + ((topGraphicsPixelFillrate - f) / topGraphicsPixelFillrate) * 20;
  }
  if (s > 0) {
    if (s > topGraphicsShaderLevel) s = topGraphicsShaderLevel;
    points = points + ((topGraphicsShaderLevel - s) / topGraphicsShaderLevel) * 10;
  }
  return points;
}

int OpenGamePerformanceCaculate(lua_State* L) {
  lua_createtable(L, 0, 2);
  lua_pushcfunction(L, LuaMobilePerformancePoint);
  lua::RawSetField(L, -2, "MobilePerformancePoint");
  lua_pushcfunction(L, LuaMobileGPUPerformancePoint);
  lua::RawSetField(L, -2, "MobileGPUPerformancePoint");
  return 1;
}

int OpenDeviceInfo(lua_State* L) {
  lua_createtable(L, 0, 7);
  int record = lua_gettop(L);
  lua_pushnumber(L, 0);
  lua::RawSetField(L, record, "phoneMaxRAM");
  lua_pushnumber(L, 0);
  lua::RawSetField(L, record, "phoneAvailableRAM");

  static const char* const kGetters[][2] = {
      {"phoneBrand", "GetPhoneBrand"},          {"phoneModel", "GetPhoneModel"},
      {"phoneMaxRAM", "GetPhoneMaxRAM"},        {"phoneAvailableRAM", "GetAvavibleRAM"},
      {"phoneCpuName", "GetPhoneCPUName"},      {"phoneCpuFrequency", "GetPhoneCPUFrequency"},
      {"phoneCpuCores", "GetPhoneCores"}};
  lua_getglobal(L, "PlatformHelper");
  if (lua_istable(L, -1)) lua_getfield(L, -1, "DevicesInfo");
  else lua_pushnil(L);
  int devices = lua_gettop(L);
  for (const auto& [field, getter] : kGetters) {
    if (lua_isnil(L, devices)) break;
    lua_getfield(L, devices, getter);
    // The host's answers are taken as they come; a failing getter raises its error here.
    lua_call(L, 0, 1);
    lua::RawSetField(L, record, field);
  }
  lua_settop(L, record);
  lua::ConsoleOf(L).print("lua DeviceInfo exit.");
  return 1;
}

}  // namespace shipdata::game

extern "C" int luaopen_GamePerformanceCaculate(lua_State* L) { return shipdata::game::OpenGamePerformanceCaculate(L); }
extern "C" int luaopen_DeviceInfo(lua_State* L) { return shipdata::game::OpenDeviceInfo(L); }
