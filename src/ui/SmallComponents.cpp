/*
 * Holds the outline setter and the self-removing effect, both of which do nothing when their
 * material or animator is absent.
 */
#include "ui/SmallComponents.h"

#include "engine/render/Shader.h"

namespace Morvane {

OutlineSetting::OutlineSetting()
    : OutlineColorId(engine::Shader::PropertyToID("_OutlineColor")), OutlineId(engine::Shader::PropertyToID("_Outline")) {}

void OutlineSetting::SetValues() {
    if (!_mat) return;
    _mat->SetColor(OutlineColorId, _color);
    _mat->SetFloat(OutlineId, _strength);
}

void ParticleSelfDestruct::Start() {
    // Without a child, or an animator on the first one, `anim` stays empty and Update never
    // destroys the object.
    if (gameObject()->childCount() > 0) anim = engine::Ref<engine::Animator>(gameObject()->GetChild(0)->GetComponent<engine::Animator>());
}

void ParticleSelfDestruct::Update() {
    if (anim && anim->HasController() && anim->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f)
        engine::Object::Destroy(gameObject());
}

}  // namespace Morvane
