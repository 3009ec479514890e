// Placeholder translation unit for a folder library that has no sources yet.
namespace {
[[maybe_unused]] int krv_empty_unit;
}
