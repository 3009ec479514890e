// The launcher's Mods page: the installed-packages view, the features view with its
// files, findings and options, the option editors, the pickers for a feature's files,
// and the search and order rules of the lists. Every read and change goes through the
// model's mod provider table; the page switch draws it for view 4.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/launcher_mod_provider.h"
#include "launcher/launcher_theme.h"

struct LauncherModel;

// One row of the features list: the feature's index in the provider's order and a copy.
struct ModFeatureListItem {
  int32_t index;
  RecompLauncherCModFeature feature;
};

// The Mods page below its ROM patch panel: failed packages, the Features / Installed
// packages choice and the chosen view.
void draw_mods_page(LauncherModel *model, const LauncherTheme &theme);
void draw_mod_packages(LauncherModel *model, const LauncherTheme &theme);
void draw_mod_features(LauncherModel *model, const LauncherTheme &theme);
// "by: " and the author text, the parts that name a link drawn as links.
void draw_linkified_mod_author(const char *author, const RecompLauncherCModAuthorLink *links, int count,
                               const LauncherTheme &theme);

// Option editors: true in the frame a new value text is in out (128 bytes).
bool draw_mod_text_option(const RecompLauncherCModOption &option, char out[128]);
bool draw_mod_integer_option(const RecompLauncherCModOption &option, char out[128]);
// A feature option's row; commits through the provider and reports a refusal in mod_message.
void draw_mod_feature_option(LauncherModel *model, const RecompLauncherCModFeature &feature,
                             const RecompLauncherCModOption &option);
// The value an integer edit commits: limited to the range (the minimum wins when the
// range is empty) and snapped down to the step grid that starts at the minimum.
int64_t mod_integer_commit_value(int64_t value, const RecompLauncherCModOption &option);

// Asks for one file or folder of a feature and stores the choice; done (optional)
// hears the picked path (null on cancel) and whether the provider took it.
void pick_mod_feature_resource(LauncherModel *model, const char *package_id, const char *feature_id,
                               const RecompLauncherCModResource &resource,
                               std::function<void(const char *path, bool ok)> done);
// Asks, one picker after another, for every required file of a feature from index
// start on that has no path yet; stops at a cancel or a refusal.
void prompt_missing_mod_resources(LauncherModel *model, const std::string &package_id, const std::string &feature_id,
                                  int start);

// Search and order of the lists.
bool mod_text_matches(const char *query, const RecompLauncherCModPackage &package);
bool mod_feature_text_matches(const char *query, const RecompLauncherCModFeature &feature);
bool mod_feature_less(const ModFeatureListItem &a, const ModFeatureListItem &b);

// Page actions (also what the buttons call).
// Install: opens the archive picker; the picked archive goes to the provider.
void mod_install_archive(LauncherModel *model, bool features_page);
// Switches one feature on or off; switching on asks for its missing required files.
void mod_feature_set_enabled(LauncherModel *model, const RecompLauncherCModFeature &feature, bool on);
// "Disable all": every listed enabled feature off, undone when one refuses.
void mod_disable_all(LauncherModel *model);

// Links from package metadata: only http and https reach the desktop's opener.
bool launcher_web_link_allowed(const char *url);
// Opens an http or https url with the desktop's opener (xdg-open with the URL as its
// one argument, no shell); any other scheme is refused. False with the reason in error.
bool launcher_open_url(const char *url, std::string &error);
