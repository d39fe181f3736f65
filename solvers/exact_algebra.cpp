// SPDX-License-Identifier: GPL-2.0-or-later
// Opening the exact algebra module with dlopen: the numeric core has no Qt to do it.
#include "solvers/exact_algebra.h"

#include "solvers/failure.h"

#include <dlfcn.h>

#include <filesystem>
#include <string>

namespace kova {

namespace {

std::string modulePath() {
    namespace fs = std::filesystem;
    const std::string name = "kova_algebra.so";
    std::error_code error;
    const fs::path program = fs::canonical("/proc/self/exe", error);
    const fs::path buildTree = fs::weakly_canonical(KOVA_BUILD_DIR, error);
    // An installed program never looks into a build tree, even one left on the machine.
    if (!buildTree.empty() && program.string().starts_with(buildTree.string() + "/")) {
        return std::string(KOVA_MODULE_BUILD_DIR "/") + name;
    }
    // The install folder is relative to the prefix, as bin is, unless configured absolute.
    return (program.parent_path().parent_path() / KOVA_MODULE_INSTALL_DIR / name).string();
}

std::string& openError() {
    static std::string error;
    return error;
}

const algebra::Entry* openModule() {
    // RTLD_LOCAL: FLINT's symbols stay the module's own; the module stays loaded.
    void* module = dlopen(modulePath().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        openError() = dlerror();
        return nullptr;
    }
    const auto entry = reinterpret_cast<algebra::EntryFunction>(dlsym(module, algebra::kEntryName));
    if (!entry) {
        openError() = dlerror();
        return nullptr;
    }
    return entry();
}

} // namespace

const algebra::Entry* exactAlgebra() {
    static const algebra::Entry* const entry = openModule();
    return entry;
}

const char* exactAlgebraError() {
    exactAlgebra();
    return openError().c_str();
}

const algebra::Entry& algebraModule() {
    const algebra::Entry* entry = exactAlgebra();
    if (!entry) {
        throw ParameterRefused(std::string("No se pudo abrir el módulo de álgebra exacta: ") +
                               exactAlgebraError());
    }
    return *entry;
}

} // namespace kova
