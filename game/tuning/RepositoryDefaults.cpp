/*
 * Fills a repository's fields from its JSON file under the data root. The file is parsed, checked
 * for a value for every field, and only then read into the object. Errors raised after parsing are
 * thrown again with the file's path in front.
 */
#include "game/tuning/RepositoryDefaults.h"

#include "engine/core/Fields.h"
#include "engine/data/DataRoot.h"
#include "engine/data/DataValue.h"
#include "engine/data/JsonReader.h"

#include <string>

namespace Development::Tuning {

namespace {

// Tuning files hold plain values only; a reference in one is a mistake.
class PlainValues final : public Engine::ReadContext {
public:
    Engine::SceneObject* ResolveReference(const Engine::DataValue&, Engine::SceneObject&) override
    {
        throw Engine::DataError("tuning values cannot refer to objects");
    }
};

// Checks only for missing fields; names in the file that match no field pass here.
void RequireEveryField(const Engine::DataValue& values, const Engine::FieldSet& fields)
{
    for (const auto& field : fields.All()) {
        if (values.Find(field->Name()) == nullptr) {
            throw Engine::DataError("field \"" + field->Name() + "\": no value");
        }
    }
}

} // namespace

std::filesystem::path DefaultsPath(std::string_view fileName)
{
    return Engine::DataRoot::Get() / "tuning" / fileName;
}

// The pointer is untyped, so it must address an object of the type that the fields describe.
void LoadDefaults(void* repository, const Engine::FieldSet& fields, std::string_view fileName)
{
    const std::filesystem::path path = DefaultsPath(fileName);
    const Engine::DataValue values = Engine::ReadJsonFile(path);
    try {
        if (!values.IsObject()) {
            throw Engine::DataError("expected an object of default values");
        }
        // Runs before the object is written, so a missing value leaves the repository unchanged.
        RequireEveryField(values, fields);
        PlainValues context;
        fields.ReadObject(repository, values, context);
    } catch (const Engine::DataError& error) {
        throw Engine::DataError(path.string() + ": " + error.what());
    }
}

} // namespace Development::Tuning
