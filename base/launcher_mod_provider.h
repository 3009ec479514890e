// The table through which the launcher reaches a game's mod runtime, and the
// fixed-size records its functions fill. Plain C layout shared by the mod runtime
// (which fills it) and the launcher (which calls it); neither includes the other.
// An empty slot is a feature the game does not offer.
#pragma once

#include <cstdint>

struct RecompLauncherCModAuthorLink {
  char text[64];
  char url[256];
};

struct RecompLauncherCModPackage {
  char id[96];
  char version[32];
  char name[128];
  char author[96];
  RecompLauncherCModAuthorLink author_links[8];
  int32_t author_link_count;
  char description[512];
  char license[64];
  char source_label[128];
  char source_url[256];
  char status[256];
  int32_t enabled;
  int32_t option_count;
  int32_t removable;
  int32_t needs_attention;
};

struct RecompLauncherCModVersion {
  char version[32];
  int32_t selected;
  int32_t removable;
};

struct RecompLauncherCModFeature {
  char id[96];
  char package_id[96];
  char package_version[32];
  char package_name[128];
  char name[128];
  char package_author[96];
  RecompLauncherCModAuthorLink author_links[8];
  int32_t author_link_count;
  char description[512];
  char source_label[128];
  char source_url[256];
  char group[96];
  char status[256];
  int32_t enabled;
  int32_t option_count;
  int32_t needs_attention;
  int32_t camera_controls;
  int32_t hidden;
  int32_t maturity;  // 0 none, 1 experimental, 2 developer
};

struct RecompLauncherCModOption {
  char id[96];
  char label[128];
  char description[512];
  char group[96];
  char value[128];
  char default_value[128];
  int32_t type;  // 0 boolean, 1 choice, 2 integer, 3 free text
  int32_t reserved;
  int64_t min;
  int64_t max;
  int64_t step;
  int32_t choice_count;
  int32_t locked;
};

struct RecompLauncherCModChoice {
  char value[128];
  char label[128];
};

struct RecompLauncherCModResource {
  char id[96];
  char label[128];
  char description[512];
  char path[1024];
  char status[256];
  char file_patterns[128];
  char file_description[128];
  uint32_t required;
  uint32_t valid;
  char format[64];
};

struct RecompLauncherCModDiagnostic {
  int32_t severity;  // 2 error
  char message[192];
  char detail[512];
  char related_package_id[96];
  char related_feature_id[96];
};

struct RecompLauncherCModProvider {
  void *context;
  int (*package_count)(void *ctx);
  int (*package_get)(void *ctx, int index, RecompLauncherCModPackage *out);
  int (*option_get)(void *ctx, const char *package_id, int index, RecompLauncherCModOption *out);
  int (*choice_get)(void *ctx, const char *package_id, const char *option_id, int index, RecompLauncherCModChoice *out);
  int (*version_count)(void *ctx, const char *package_id);
  int (*version_get)(void *ctx, const char *package_id, int index, RecompLauncherCModVersion *out);
  int (*install)(void *ctx, const char *archive_path);
  int (*remove)(void *ctx, const char *package_id, const char *version);
  int (*enable)(void *ctx, const char *package_id, int on);
  int (*select)(void *ctx, const char *package_id, const char *version);
  int (*set_option)(void *ctx, const char *package_id, const char *option_id, const char *value);
  int (*commit)(void *ctx, const char *rom_path);
  const char *(*error)(void *ctx);
  int (*feature_count)(void *ctx);
  int (*feature_get)(void *ctx, int index, RecompLauncherCModFeature *out);
  int (*feature_option_get)(void *ctx, const char *package_id, const char *feature_id, int index,
                            RecompLauncherCModOption *out);
  int (*feature_choice_get)(void *ctx, const char *package_id, const char *feature_id, const char *option_id, int index,
                            RecompLauncherCModChoice *out);
  int (*feature_enable)(void *ctx, const char *package_id, const char *feature_id, int on);
  int (*feature_set_option)(void *ctx, const char *package_id, const char *feature_id, const char *option_id,
                            const char *value);
  int (*diagnostic_count)(void *ctx, const char *package_id, const char *feature_id);
  int (*diagnostic_get)(void *ctx, const char *package_id, const char *feature_id, int index,
                        RecompLauncherCModDiagnostic *out);
  const char *archive_extension;
  const char *archive_filter_label;
  int (*prepare_match)(void *ctx, const char *rom_path);
  int (*feature_resource_count)(void *ctx, const char *package_id, const char *feature_id);
  int (*feature_resource_get)(void *ctx, const char *package_id, const char *feature_id, int index,
                              RecompLauncherCModResource *out);
  int (*feature_resource_set_path)(void *ctx, const char *package_id, const char *feature_id, const char *resource_id,
                                   const char *path);
  int (*broken_package_count)(void *ctx);
  int (*broken_package_get)(void *ctx, int index, RecompLauncherCModDiagnostic *out);
  uint32_t conceal_hidden;
  uint32_t prepare_async;
  int (*prepare_request)(void *ctx, const char *rom_path, const char *rom_path_again, int from_play);
  uint64_t (*prepare_token)(void *ctx);
};
