/*
 * Turns JSON descriptions of object trees into templates that can be instantiated repeatedly, and
 * reads animator controllers and clip overrides from the same kind of JSON. Work runs in two
 * phases: Read and ReadComponent check the input and fill plain Node data, throwing Malformed on
 * the first wrong value; Build and Make later create game objects and copy that data into
 * components. The public parse functions turn exceptions into an error text. The component reader
 * and maker also serve the handlers registered with Template, so both routes accept the same
 * fields.
 */
#include "host/anim/ModelTemplate.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "host/anim/Animator.h"
#include "host/anim/LodGroup.h"
#include "host/anim/SpringBone.h"
#include "host/log/Log.h"
#include "host/physics/Colliders.h"
#include "host/scene/GameObject.h"
#include "host/scene/Renderer.h"
#include "host/scene/Scene.h"
#include "host/scene/Transform.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Template.h"

namespace host {

namespace {

// The root is depth 0, so depth 64 is accepted and 65 is refused. Read and Build call themselves
// for each level, and this limits how deep they go.
constexpr int kMaxDepth = 64;

using Json = nlohmann::json;

// Carries the text that the parse functions return as their error and the template handlers write
// to the log. It has to be caught wherever the readers below are called.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The value is checked as a double, before narrowing to float. Exactly 1e7 passes in either
// direction; `what` names the field in the message.
float Number(const Json& value, const char* what) {
    if (!value.is_number()) throw Malformed(std::string(what) + " is not a number");
    const double number = value.get<double>();
    if (!std::isfinite(number) || std::abs(number) > 1e7)
        throw Malformed(std::string(what) + " is out of range");
    return static_cast<float>(number);
}

glm::vec3 Vector(const Json& value, const char* what) {
    if (!value.is_array() || value.size() != 3) throw Malformed(std::string(what) + " is not three numbers");
    return {Number(value[0], what), Number(value[1], what), Number(value[2], what)};
}

// The pointer leads into the document and is valid only as long as that lives. A key whose value
// is null counts as present, so the typed readers refuse it instead of using their fallback.
const Json* Field(const Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

glm::vec3 VectorOr(const Json& object, const char* key, glm::vec3 fallback) {
    const Json* value = Field(object, key);
    return value ? Vector(*value, key) : fallback;
}

// This reader and its neighbours share one rule: a missing key gives the fallback, while a key
// with a value of the wrong type throws.
float NumberOr(const Json& object, const char* key, float fallback) {
    const Json* value = Field(object, key);
    return value ? Number(*value, key) : fallback;
}

std::string TextOr(const Json& object, const char* key, std::string fallback = {}) {
    const Json* value = Field(object, key);
    if (!value) return fallback;
    if (!value->is_string()) throw Malformed(std::string(key) + " is not a text");
    return value->get<std::string>();
}

bool FlagOr(const Json& object, const char* key, bool fallback) {
    const Json* value = Field(object, key);
    if (!value) return fallback;
    if (!value->is_boolean()) throw Malformed(std::string(key) + " is not true or false");
    return value->get<bool>();
}

int IntegerOr(const Json& object, const char* key, int fallback) {
    const Json* value = Field(object, key);
    if (!value) return fallback;
    // A value written as 2.0 is parsed as a floating-point number and refused, although it is
    // whole.
    if (!value->is_number_integer()) throw Malformed(std::string(key) + " is not a whole number");
    const auto number = value->get<long long>();
    if (number < -1000000 || number > 1000000) throw Malformed(std::string(key) + " is out of range");
    // The limits above fit an int, so this narrowing keeps the value.
    return static_cast<int>(number);
}

const Json& ArrayOf(const Json& object, const char* key) {
    // Static because a reference is returned; a local empty array would be gone before the
    // caller's loop read it.
    static const Json kEmpty = Json::array();
    const Json* value = Field(object, key);
    if (!value) return kEmpty;
    if (!value->is_array()) throw Malformed(std::string(key) + " is not a list");
    return *value;
}

// "specTexture": a material whose shader samples a specular map has the slot, even empty ("").
void ReadSpecularSlot(const Json& material, Material& read) {
    if (Field(material, "specTexture"))
        read.SetSlotTexture(Material::kSpecTexture, TextOr(material, "specTexture"));
}

Bounds ReadBounds(const Json& component) {
    const Json* bounds = Field(component, "bounds");
    // Missing bounds give a default Bounds. When bounds is there but lacks center or size, that
    // part becomes zero.
    if (!bounds) return {};
    if (!bounds->is_object()) throw Malformed("bounds is not an object");
    return Bounds{VectorOr(*bounds, "center", {0, 0, 0}), VectorOr(*bounds, "size", {0, 0, 0})};
}

}  // namespace

// One object of the template: checked values, its components and its children, with no link to a
// live scene. Building reads it without changing it, so one tree can serve repeated
// instantiations.
struct ModelTemplate::Node {
    // One flat record for all component types: `type` decides which fields ReadComponent fills and
    // Make reads, and the others keep their defaults.
    struct ComponentData {
        std::string type;
        bool enabled = true;
        glm::vec3 center{0, 0, 0};
        glm::vec3 size{1, 1, 1};
        float radius = 0.5f;
        float height = 2;
        int direction = 1;
        std::vector<glm::vec3> vertices;
        std::vector<std::uint32_t> triangles;
        // Shared by the objects built from this template, so an event added with
        // AddSharedClipEvent on one of them reaches the others. AddClipEvent gives its animator a
        // copy first.
        std::shared_ptr<const AnimatorController> controller;
        Bounds bounds;
        std::vector<Material> materials;
        // Bones stay names here and are handed to the renderer as such; nothing in this reader
        // checks that an object of that name exists.
        std::vector<std::string> bones;
        std::string rootBone;
        Animator::CullingMode cullingMode = Animator::CullingMode::CullUpdateTransforms;
        float fieldOfView = 60;
        float nearClipPlane = 0.3f;
        float farClipPlane = 1000;
        bool orthographic = false;
        std::string bone;
        int forcedLevel = -1;
    };

    std::string name;
    std::string tag;
    int layer = 0;
    bool active = true;
    glm::vec3 position{0, 0, 0};
    glm::vec3 euler{0, 0, 0};
    glm::vec3 scale{1, 1, 1};
    std::vector<ComponentData> components;
    std::vector<std::unique_ptr<Node>> children;

    // Reads an object with its whole subtree. A throw anywhere below abandons the tree, and the
    // owning pointers release the nodes already read, so no partial template results.
    static std::unique_ptr<Node> Read(const Json& object, int depth) {
        if (depth > kMaxDepth) throw Malformed("objects nest too deep");
        if (!object.is_object()) throw Malformed("an object is not a JSON object");
        auto node = std::make_unique<Node>();
        node->name = TextOr(object, "name", "GameObject");
        node->tag = TextOr(object, "tag");
        node->layer = IntegerOr(object, "layer", 0);
        // IntegerOr admits far larger numbers, so the layer gets its own narrower check, here and
        // again in the Transform handler.
        if (node->layer < 0 || node->layer > 31) throw Malformed("layer is not 0 to 31");
        node->active = FlagOr(object, "active", true);
        node->position = VectorOr(object, "position", {0, 0, 0});
        node->euler = VectorOr(object, "euler", {0, 0, 0});
        node->scale = VectorOr(object, "scale", {1, 1, 1});
        for (const Json& component : ArrayOf(object, "components"))
            node->components.push_back(ReadComponent(component));
        for (const Json& child : ArrayOf(object, "children"))
            node->children.push_back(Read(child, depth + 1));
        return node;
    }

    // Checks the fields that belong to the given type; keys it does not know are ignored. A new
    // component type needs a branch here, one in Make, and its name in RegisterTemplateComponents.
    static ComponentData ReadComponent(const Json& object) {
        if (!object.is_object()) throw Malformed("a component is not a JSON object");
        ComponentData data;
        data.type = TextOr(object, "type");
        data.enabled = FlagOr(object, "enabled", true);
        if (data.type == "BoxCollider") {
            data.center = VectorOr(object, "center", {0, 0, 0});
            data.size = VectorOr(object, "size", {1, 1, 1});
        } else if (data.type == "CapsuleCollider") {
            data.center = VectorOr(object, "center", {0, 0, 0});
            data.radius = NumberOr(object, "radius", 0.5f);
            data.height = NumberOr(object, "height", 2);
            data.direction = IntegerOr(object, "direction", 1);
            if (data.direction < 0 || data.direction > 2) throw Malformed("direction is not 0, 1 or 2");
        } else if (data.type == "MeshCollider") {
            // Vertices are read before triangles whatever their order in the JSON, because each
            // index is checked against the vertex count.
            for (const Json& vertex : ArrayOf(object, "vertices"))
                data.vertices.push_back(Vector(vertex, "vertex"));
            for (const Json& index : ArrayOf(object, "triangles")) {
                // Only non-negative integers count as unsigned, so -1 and 1.0 are both refused.
                if (!index.is_number_unsigned()) throw Malformed("a triangle index is not a whole number");
                const auto value = index.get<unsigned long long>();
                // With 4 vertices, indices 0 to 3 pass and 4 throws; the mesh never receives an
                // index without a vertex.
                if (value >= data.vertices.size()) throw Malformed("a triangle index is past the vertices");
                data.triangles.push_back(static_cast<std::uint32_t>(value));
            }
            // Three indices make a triangle, so 6 pass and 7 throw. An empty list passes as well.
            if (data.triangles.size() % 3 != 0) throw Malformed("triangles do not come in threes");
        } else if (data.type == "Animator") {
            // Null when the key is missing, which gives an animator without states.
            data.controller = ReadController(object);
            const std::string culling = TextOr(object, "cullingMode", "CullUpdateTransforms");
            if (culling == "AlwaysAnimate") {
                data.cullingMode = Animator::CullingMode::AlwaysAnimate;
            } else if (culling == "CullCompletely") {
                data.cullingMode = Animator::CullingMode::CullCompletely;
            } else if (culling != "CullUpdateTransforms") {
                throw Malformed("cullingMode is not AlwaysAnimate, CullUpdateTransforms or CullCompletely");
            }
        } else if (data.type == "Camera") {
            data.fieldOfView = NumberOr(object, "fieldOfView", 60);
            data.nearClipPlane = NumberOr(object, "nearClipPlane", 0.3f);
            data.farClipPlane = NumberOr(object, "farClipPlane", 1000);
            data.orthographic = FlagOr(object, "orthographic", false);
        } else if (data.type == "SpringBone") {
            data.bone = TextOr(object, "bone");
        } else if (data.type == "LODGroup") {
            data.forcedLevel = IntegerOr(object, "forcedLevel", -1);
        } else if (data.type == "MeshRenderer" || data.type == "SkinnedMeshRenderer") {
            data.bounds = ReadBounds(object);
            for (const Json& material : ArrayOf(object, "materials")) {
                if (!material.is_object()) throw Malformed("a material is not a JSON object");
                Material read{TextOr(material, "name"), TextOr(material, "shader"), {}, {}, {}};
                read.SetMainTexture(TextOr(material, "mainTexture"));
                ReadSpecularSlot(material, read);
                data.materials.push_back(std::move(read));
            }
            for (const Json& bone : ArrayOf(object, "bones")) {
                if (!bone.is_string()) throw Malformed("a bone is not a name");
                data.bones.push_back(bone.get<std::string>());
            }
            data.rootBone = TextOr(object, "rootBone");
        } else {
            // An unknown or missing type fails the whole object tree instead of dropping the one
            // component, so a misspelled type is reported.
            throw Malformed("unknown component type \"" + data.type + "\"");
        }
        return data;
    }

    static std::shared_ptr<const AnimatorController> ReadController(const Json& object) {
        const Json* value = Field(object, "controller");
        if (!value) return nullptr;
        return ReadControllerBody(*value);
    }

    // Separate from ReadController so that ParseController can pass a whole document as the body,
    // without a surrounding "controller" key.
    static std::shared_ptr<const AnimatorController> ReadControllerBody(const Json& body) {
        const Json* value = &body;
        if (!value->is_object()) throw Malformed("controller is not an object");
        auto controller = std::make_shared<AnimatorController>();
        controller->name = TextOr(*value, "name");
        for (const Json& state : ArrayOf(*value, "states")) {
            if (!state.is_object()) throw Malformed("a state is not an object");
            AnimatorController::State read;
            read.name = TextOr(state, "name");
            read.length = NumberOr(state, "length", 1);
            // Zero is allowed. Advance limits how many states one call passes through, so a cycle
            // of zero-length states still comes to an end.
            if (read.length < 0) throw Malformed("a state's length is negative");
            read.loop = FlagOr(state, "loop", true);
            // Not checked against the state names. If no state matches, Advance leaves the
            // animator on the last frame, and TakeTransitions likewise skips a transition whose
            // target is unknown.
            read.next = TextOr(state, "next");
            read.tag = TextOr(state, "tag");
            for (const Json& event : ArrayOf(state, "events")) {
                if (!event.is_object()) throw Malformed("an event is not an object");
                read.events.push_back(AnimationEvent{NumberOr(event, "time", 0), TextOr(event, "function"),
                                                     TextOr(event, "string"), NumberOr(event, "float", 0),
                                                     IntegerOr(event, "int", 0)});
            }
            for (const Json& behaviour : ArrayOf(state, "behaviours")) {
                if (!behaviour.is_object()) throw Malformed("a state behaviour is not an object");
                // Keeps a copy of the whole behaviour object, type included, because the parsed
                // document is gone once reading is done. Copies of the controller share this one.
                StateBehaviourData data{TextOr(behaviour, "type"), std::make_shared<const Json>(behaviour)};
                if (data.type.empty()) throw Malformed("a state behaviour names no type");
                read.behaviours.push_back(std::move(data));
            }
            controller->states.push_back(std::move(read));
        }
        for (const Json& transition : ArrayOf(*value, "transitions")) {
            if (!transition.is_object()) throw Malformed("a transition is not an object");
            // Order in the file matters: TakeTransitions goes through the list from the front and
            // takes the first that is due.
            controller->transitions.push_back(AnimatorController::Transition{
                TextOr(transition, "from"), TextOr(transition, "to"), TextOr(transition, "parameter")});
        }
        return controller;
    }

    // Creates the object, then its components, then its children. A scene matters only for an
    // object without a parent; children are built with their parent and no scene.
    GameObject& Build(GameObject* parent, Scene* scene = nullptr) const {
        GameObject& object =
            scene && !parent ? scene->CreateGameObject(name) : GameObject::Create(name, parent);
        // Components wake as they are added to an active object: build inactive, then switch on.
        object.SetActive(false);
        object.SetLayer(layer);
        // An empty tag means none was given, and the new object keeps the tag it was created with.
        if (!tag.empty()) object.SetTag(tag);
        Transform& transform = object.GetTransform();
        transform.SetLocalPosition(position);
        transform.SetLocalEulerAngles(euler);
        transform.SetLocalScale(scale);
        // Components are added in file order, before the children, so code that runs during this
        // loop does not find the child objects yet.
        for (const ComponentData& data : components) Add(object, data);
        for (const auto& child : children) child->Build(&object);
        // Comes last, so the object is switched on only when its components and its whole subtree
        // are in place. A template with active set to false leaves it switched off.
        object.SetActive(active);
        return object;
    }

    static void Add(GameObject& object, const ComponentData& data) {
        // Enabled is applied after Make has filled in the fields, so the component has its values
        // before its switch is set.
        if (Component* added = Make(object, data)) added->SetEnabled(data.enabled);
    }

    // Adds the component and copies the record into it. The values are copied rather than moved,
    // because the same record is used again by the next instantiation.
    static Component* Make(GameObject& object, const ComponentData& data) {
        if (data.type == "BoxCollider") {
            auto& box = object.AddComponent<BoxCollider>();
            box.center = data.center;
            box.size = data.size;
            return &box;
        }
        if (data.type == "CapsuleCollider") {
            auto& capsule = object.AddComponent<CapsuleCollider>();
            capsule.center = data.center;
            capsule.radius = data.radius;
            capsule.height = data.height;
            capsule.direction = data.direction;
            return &capsule;
        }
        if (data.type == "MeshCollider") {
            auto& mesh = object.AddComponent<MeshCollider>();
            mesh.vertices = data.vertices;
            mesh.triangles = data.triangles;
            return &mesh;
        }
        if (data.type == "Animator") {
            auto& animator = object.AddComponent<Animator>();
            animator.cullingMode = data.cullingMode;
            // Enters the default state at once and runs its enter hooks, so settings those hooks
            // may read belong before this call. During Build the object is still switched off, and
            // later components and children do not exist yet.
            animator.SetRuntimeController(data.controller);
            return &animator;
        }
        if (data.type == "MeshRenderer") {
            auto& renderer = object.AddComponent<MeshRenderer>();
            renderer.localBounds = data.bounds;
            renderer.materials = data.materials;
            return &renderer;
        }
        if (data.type == "SkinnedMeshRenderer") {
            auto& renderer = object.AddComponent<SkinnedMeshRenderer>();
            renderer.localBounds = data.bounds;
            renderer.materials = data.materials;
            renderer.bones = data.bones;
            renderer.rootBone = data.rootBone;
            return &renderer;
        }
        if (data.type == "Camera") {
            auto& camera = object.AddComponent<Camera>();
            camera.fieldOfView = data.fieldOfView;
            camera.nearClipPlane = data.nearClipPlane;
            camera.farClipPlane = data.farClipPlane;
            camera.orthographic = data.orthographic;
            return &camera;
        }
        if (data.type == "SpringBone") {
            auto& spring = object.AddComponent<SpringBone>();
            spring.bone = data.bone;
            return &spring;
        }
        if (data.type == "LODGroup") {
            auto& lod = object.AddComponent<LodGroup>();
            // ForceLOD turns any negative level into -1, so a forcedLevel of -5 has the same
            // effect as leaving the key out.
            lod.ForceLOD(data.forcedLevel);
            return &lod;
        }
        // ReadComponent throws for types not listed above, so its records do not get here; Add
        // skips a null result.
        return nullptr;
    }
};

ModelTemplate::ModelTemplate(std::unique_ptr<Node> root) : root_(std::move(root)) {}
// The destructor and the moves are defaulted here, below the definition of Node, because
// destroying the tree needs the complete type.
ModelTemplate::~ModelTemplate() = default;
ModelTemplate::ModelTemplate(ModelTemplate&&) noexcept = default;
ModelTemplate& ModelTemplate::operator=(ModelTemplate&&) noexcept = default;

// Either a complete template or nothing with the reason in `error`. The error is cleared first, so
// text from an earlier call does not survive a success.
std::optional<ModelTemplate> ModelTemplate::Parse(std::string_view json, std::string& error) {
    error.clear();
    // The last argument turns parse exceptions off; bad syntax gives a discarded value, which is
    // tested next.
    const Json document = Json::parse(json.begin(), json.end(), nullptr, false);
    if (document.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    try {
        return ModelTemplate(Node::Read(document, 0));
    } catch (const Malformed& malformed) {
        error = malformed.what();
    } catch (const nlohmann::json::exception& exception) {
        error = exception.what();
    }
    return std::nullopt;
}

// All or nothing: the first bad entry discards the templates read before it. An empty JSON list is
// a success with an empty vector, unlike a failure.
std::optional<std::vector<ModelTemplate>> ModelTemplate::ParseList(std::string_view json,
                                                                   std::string& error) {
    error.clear();
    const Json document = Json::parse(json.begin(), json.end(), nullptr, false);
    if (document.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    if (!document.is_array()) {
        error = "not a list of objects";
        return std::nullopt;
    }
    std::vector<ModelTemplate> list;
    for (std::size_t i = 0; i < document.size(); ++i) {
        try {
            list.push_back(ModelTemplate(Node::Read(document[i], 0)));
        } catch (const Malformed& malformed) {
            // Positions count from 0, so a bad layer in the third entry reads "object 2: layer is
            // not 0 to 31".
            error = "object " + std::to_string(i) + ": " + malformed.what();
            return std::nullopt;
        } catch (const nlohmann::json::exception& exception) {
            error = "object " + std::to_string(i) + ": " + exception.what();
            return std::nullopt;
        }
    }
    return list;
}

// Reads only the replacement clips. The base controller is not known here, so a state name is
// checked for being present but not for existing; MakeOverrideController ignores names that its
// base lacks.
std::optional<ModelTemplate::Override> ModelTemplate::ParseOverride(std::string_view json,
                                                                    std::string& error) {
    error.clear();
    const Json document = Json::parse(json.begin(), json.end(), nullptr, false);
    if (document.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    try {
        if (!document.is_object()) throw Malformed("an override is not a JSON object");
        Override result;
        result.name = TextOr(document, "name");
        for (const Json& clip : ArrayOf(document, "clips")) {
            if (!clip.is_object()) throw Malformed("a clip is not an object");
            AnimationClip read;
            const std::string state = TextOr(clip, "state");
            if (state.empty()) throw Malformed("a clip names no state");
            read.name = TextOr(clip, "name");
            // A missing length means 1 second, not the base clip's length. Missing events likewise
            // mean none, so the overridden state loses the events of its base clip.
            read.length = NumberOr(clip, "length", 1);
            if (read.length < 0) throw Malformed("a clip's length is negative");
            for (const Json& event : ArrayOf(clip, "events")) {
                if (!event.is_object()) throw Malformed("an event is not an object");
                read.events.push_back(AnimationEvent{NumberOr(event, "time", 0), TextOr(event, "function"),
                                                     TextOr(event, "string"), NumberOr(event, "float", 0),
                                                     IntegerOr(event, "int", 0)});
            }
            // Clips are stored by state name, and a second clip for the same state replaces the
            // first.
            result.clips[state] = std::move(read);
        }
        return result;
    } catch (const Malformed& malformed) {
        error = malformed.what();
    } catch (const nlohmann::json::exception& exception) {
        error = exception.what();
    }
    return std::nullopt;
}

// Each call builds a new tree of objects from the same nodes; animator controllers are shared
// between the trees, not copied.
GameObject& ModelTemplate::Instantiate(GameObject* parent) const { return root_->Build(parent); }

GameObject& ModelTemplate::InstantiateIn(Scene& scene) const { return root_->Build(nullptr, &scene); }

// Null together with an error text is a failure. An empty JSON object is accepted and gives a
// controller without states.
std::shared_ptr<const AnimatorController> ModelTemplate::ParseController(std::string_view json,
                                                                         std::string& error) {
    error.clear();
    const Json document = Json::parse(json.begin(), json.end(), nullptr, false);
    if (document.is_discarded()) {
        error = "not JSON";
        return nullptr;
    }
    try {
        return Node::ReadControllerBody(document);
    } catch (const Malformed& malformed) {
        error = malformed.what();
    } catch (const nlohmann::json::exception& exception) {
        error = exception.what();
    }
    return nullptr;
}

// A resource that is not found gives null without a log entry, while one that cannot be read is
// logged; the caller sees null for both. Nothing is cached here, so two calls for one path parse
// twice and return separate controllers, which do not share clip events added later.
std::shared_ptr<const AnimatorController> ModelTemplate::LoadController(std::string_view resourcePath) {
    const std::optional<std::string> text = Resources::Instance().LoadText(resourcePath, ".controller");
    if (!text) return nullptr;
    std::string error;
    std::shared_ptr<const AnimatorController> controller = ParseController(*text, error);
    if (!controller) Log::Error("controller " + std::string(resourcePath) + " unreadable: " + error);
    return controller;
}

const std::string& ModelTemplate::Name() const { return root_->name; }

}  // namespace host

namespace host {

// Makes the component types of model templates available to Template under the same names. The
// handlers catch exceptions themselves and log them with the node's name, so bad properties do not
// throw into the code that calls them.
void ModelTemplate::RegisterTemplateComponents() {
    for (const char* type : {"BoxCollider", "CapsuleCollider", "MeshCollider", "Animator", "MeshRenderer",
                             "SkinnedMeshRenderer", "Camera", "SpringBone", "LODGroup"}) {
        Template::RegisterComponent(type, [](GameObject& object, const Json& properties) {
            try {
                // The type comes from the properties themselves, so they must contain it. Reading
                // finishes before Add touches the object, so malformed properties leave no
                // half-filled component behind.
                Node::Add(object, Node::ReadComponent(properties));
            } catch (const std::exception& malformed) {
                Log::Warning("template node " + object.Name() + ": " + malformed.what());
            }
        });
    }
    // An object already has its transform, so this handler adjusts it instead of adding a
    // component. Missing keys fall back to the current values: properties with only a position
    // leave rotation, scale and layer as they are.
    Template::RegisterComponent("Transform", [](GameObject& object, const Json& properties) {
        try {
            Transform& transform = object.GetTransform();
            const glm::vec3 position = VectorOr(properties, "position", transform.LocalPosition());
            const glm::vec3 euler = VectorOr(properties, "euler", transform.LocalEulerAngles());
            const glm::vec3 scale = VectorOr(properties, "scale", transform.LocalScale());
            const int layer = IntegerOr(properties, "layer", object.Layer());
            if (layer < 0 || layer > 31) throw Malformed("layer is not 0 to 31");
            // Applied only after all four values have been read and checked. A layer of 40 throws
            // above, and the position given beside it is not applied either.
            transform.SetLocalPosition(position);
            transform.SetLocalEulerAngles(euler);
            transform.SetLocalScale(scale);
            object.SetLayer(layer);
        } catch (const std::exception& malformed) {
            Log::Warning("template node " + object.Name() + ": " + malformed.what());
        }
    });
}

}  // namespace host
