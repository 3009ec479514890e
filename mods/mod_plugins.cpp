// Trusted plugins: the code of the executable that package features switch on. Holds
// the registries that static constructors fill before `main` (activation and
// presentation plugins, reset, frame and sound-port write callbacks), the battery-RAM
// request, activation before the first frame, the per-frame tick and the sound-port
// write filter that the console asks on every CPU write to $2140-$217F.
#include <cstdio>
#include <exception>
#include <map>
#include <string>
#include <vector>

#include "mods/mod_runtime.h"
#include "mods/mod_runtime_internal.h"

namespace Halyard {

namespace {

struct RegisteredPlugin {
  void (*fn)(void) = nullptr;
  bool presentation = false;
};

using VoidFn = void (*)(void);
using ApuWriteFn = int (*)(uint16_t, uint8_t);

// Created on first use: registration runs from static constructors in no set order.
std::map<std::string, RegisteredPlugin> &registered_plugins() {
  static std::map<std::string, RegisteredPlugin> plugins;
  return plugins;
}
std::vector<VoidFn> &reset_callbacks() {
  static std::vector<VoidFn> list;
  return list;
}
std::vector<VoidFn> &frame_callbacks() {
  static std::vector<VoidFn> list;
  return list;
}
std::vector<ApuWriteFn> &apu_write_callbacks() {
  static std::vector<ApuWriteFn> list;
  return list;
}
uint32_t &synthetic_sram_size() {
  static uint32_t size = 0;
  return size;
}

template <typename Fn>
int add_once(std::vector<Fn> &list, Fn fn) {
  if (!fn) return 0;
  for (Fn f : list)
    if (f == fn) return 1;
  list.push_back(fn);
  return 1;
}

}  // namespace

void (*registered_plugin(const std::string &plugin_id, bool *presentation))(void) {
  auto &plugins = registered_plugins();
  auto it = plugins.find(plugin_id);
  if (it == plugins.end() || !it->second.fn) return nullptr;
  if (presentation) *presentation = it->second.presentation;
  return it->second.fn;
}

void mod_runtime_activate_plugins() {
  Runtime &rt = state();
  if (!rt.initialized) return;
  frame_callbacks().clear();
  apu_write_callbacks().clear();
  synthetic_sram_size() = 0;
  for (VoidFn reset : reset_callbacks()) reset();
  for (const ResolvedPlugin &p : rt.committed.plugins)
    if (p.fn) p.fn();
}

}  // namespace Halyard

using namespace Halyard;

int snes_mod_register_activation_plugin(const char *plugin_id, void (*fn)(void)) {
  return mod_entry("snes_mod_register_activation_plugin", 0, [&] {
    if (!plugin_id || !fn || !valid_id(plugin_id)) return 0;
    RegisteredPlugin &entry = registered_plugins()[plugin_id];
    if (entry.fn && entry.fn != fn) return 0;
    entry.fn = fn;
    return 1;
  });
}

int snes_mod_register_presentation_plugin(const char *plugin_id, void (*fn)(void)) {
  return mod_entry("snes_mod_register_presentation_plugin", 0, [&] {
    if (!snes_mod_register_activation_plugin(plugin_id, fn)) return 0;
    registered_plugins()[plugin_id].presentation = true;
    return 1;
  });
}

int snes_mod_register_reset_callback(void (*fn)(void)) {
  return mod_entry("snes_mod_register_reset_callback", 0, [&] { return add_once(reset_callbacks(), fn); });
}

int snes_mod_register_frame_callback(void (*fn)(void)) {
  return mod_entry("snes_mod_register_frame_callback", 0, [&] { return add_once(frame_callbacks(), fn); });
}

int snes_mod_register_apu_write_callback(int (*fn)(uint16_t address, uint8_t value)) {
  return mod_entry("snes_mod_register_apu_write_callback", 0, [&] { return add_once(apu_write_callbacks(), fn); });
}

int snes_mod_request_synthetic_sram_c(uint32_t size) {
  if (size < 0x400 || size > 0x20000 || (size & (size - 1))) return 0;
  uint32_t &recorded = synthetic_sram_size();
  if (recorded && recorded != size) return 0;
  recorded = size;
  return 1;
}

int snes_mod_runtime_synthetic_sram_size_c() { return (int)synthetic_sram_size(); }

void snes_mod_runtime_activate_plugins_c() {
  mod_entry("snes_mod_runtime_activate_plugins_c", 0, [] {
    mod_runtime_activate_plugins();
    return 0;
  });
}

void snes_mod_runtime_frame_tick_c() {
  auto &list = frame_callbacks();
  if (list.empty()) return;
  mod_entry("snes_mod_runtime_frame_tick_c", 0, [&] {
    // By index: a callback may register another one.
    for (size_t i = 0; i < list.size(); i++) list[i]();
    return 0;
  });
}

int snes_mod_runtime_filter_apu_write_c(uint16_t address, uint8_t value) {
  auto &list = apu_write_callbacks();
  if (list.empty()) return 0;
  return mod_entry("snes_mod_runtime_filter_apu_write_c", 0, [&] {
    for (size_t i = 0; i < list.size(); i++)
      if (list[i](address, value)) return 1;
    return 0;
  });
}
