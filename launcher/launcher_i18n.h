// The translation hooks every launcher text passes through. This build speaks English
// only: the text comes back unchanged.
#pragma once

const char *launcher_i18n_language();
// The text itself; the empty text for null.
const char *launcher_i18n_text(const char *text);
