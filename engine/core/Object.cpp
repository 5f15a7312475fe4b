#include "engine/core/Object.h"

#include "engine/core/SlotTable.h"

namespace Engine {

namespace {

// Process-wide, because a weak reference resolves without knowing its
// runtime. Only the main thread creates and frees objects, so the table takes
// no lock.
SlotTable<Object*, Handle>& Table()
{
    static SlotTable<Object*, Handle> table;
    return table;
}

} // namespace

Object::Object() : handle(Table().Emplace(this).first) {}

Object::~Object()
{
    Table().Remove(handle);
}

bool Object::IsAlive(Handle handle)
{
    return Table().Get(handle) != nullptr;
}

Object* Object::Resolve(Handle handle)
{
    Object* const* object = Table().Get(handle);
    return object != nullptr ? *object : nullptr;
}

int Object::LiveCount()
{
    return Table().Count();
}

} // namespace Engine
