// The launcher's translation hooks (see launcher_i18n.h): identity.
#include "launcher/launcher_i18n.h"

const char *launcher_i18n_language() { return "en"; }

const char *launcher_i18n_text(const char *text) { return text ? text : ""; }
