// Accelerator tables behind their handles: the program's own resources, kept by reference, and
// tables made at run time, kept as copies.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/resources/accelerator_table.h"

class AcceleratorTables {
public:
    // The same resource gives the same handle each time, as loaded resources are shared.
    HACCEL AddResource(const AcceleratorTable* resource);
    HACCEL AddCopy(std::vector<ACCEL> entries);
    const AcceleratorTable* Find(HACCEL handle) const;
    bool Destroy(HACCEL handle);

private:
    struct Entry {
        std::vector<ACCEL> owned;  // empty for a resource
        AcceleratorTable table;
    };
    std::map<std::uintptr_t, std::unique_ptr<Entry>> tables_;
    std::uintptr_t next_ = 0x00200001;
};
