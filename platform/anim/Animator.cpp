/*
 * Plays keyed clips on an object and the objects below it. One state is current, time_ counts the
 * seconds spent in it, and Apply turns that time into a value for each track and writes it to
 * transforms, graphics and sprites. Play picks the state, called directly, from SetInteger or from
 * Awake; Update then feeds frame time to Advance, which moves time_, follows links to next states
 * and ends in Apply. The current state is kept by name and looked up again on each call, so it
 * survives growth of the states_ vector.
 */
#include "platform/anim/Animator.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

// An absolute tolerance, used to leave a setter uncalled when the object already holds the value.
bool Near(float a, float b) { return std::fabs(a - b) < 1e-6f; }

void SetChannel(Color& c, AnimProperty p, float v) {
    switch (p) {
        case AnimProperty::ColorR: c.r = v; break;
        case AnimProperty::ColorG: c.g = v; break;
        case AnimProperty::ColorB: c.b = v; break;
        default: c.a = v; break;
    }
}

// Each call writes one channel and keeps the others as read from the object, so separate X and Y
// tracks can drive the same vector.
void ApplyFloat(GameObject& o, AnimProperty p, float v) {
    Transform& t = o.transform();
    switch (p) {
        case AnimProperty::PositionX:
        case AnimProperty::PositionY: {
            bool x = p == AnimProperty::PositionX;
            if (auto* rt = o.GetComponent<RectTransform>()) {
                Vec2 a = rt->anchoredPosition();
                if (Near(x ? a.x : a.y, v)) return;
                (x ? a.x : a.y) = v;
                rt->SetAnchoredPosition(a);
            } else {
                Vec3 lp = t.localPosition();
                if (Near(x ? lp.x : lp.y, v)) return;
                (x ? lp.x : lp.y) = v;
                t.SetLocalPosition(lp);
            }
            return;
        }
        case AnimProperty::PositionZ: {
            Vec3 lp = t.localPosition();
            if (!Near(lp.z, v)) t.SetLocalPosition({lp.x, lp.y, v});
            return;
        }
        case AnimProperty::Rotation:
            // Keys may run past a full turn, so the comparison uses the wrapped angle while the
            // setter gets the key's own value.
            if (!Near(t.localRotation(), mathf::WrapAngle(v))) t.SetLocalRotation(v);
            return;
        case AnimProperty::ScaleX:
        case AnimProperty::ScaleY: {
            Vec3 s = t.localScale();
            // A reference into the local copy s; nothing reaches the object until SetLocalScale.
            float& axis = p == AnimProperty::ScaleX ? s.x : s.y;
            if (Near(axis, v)) return;
            axis = v;
            t.SetLocalScale(s);
            return;
        }
        case AnimProperty::Alpha:
            // A CanvasGroup takes the alpha alone; without one, alpha falls through and is written
            // like a colour channel.
            if (auto* g = o.GetComponent<CanvasGroup>()) {
                g->alpha = v;
                return;
            }
            [[fallthrough]];
        case AnimProperty::ColorR:
        case AnimProperty::ColorG:
        case AnimProperty::ColorB:
            if (auto* g = o.GetComponent<Graphic>())
                SetChannel(g->color, p, v);
            else if (auto* sr = o.GetComponent<SpriteRenderer>())
                SetChannel(sr->color, p, v);
            return;
        case AnimProperty::Active: {
            // Active is keyed as a number: 0.5 and above switches the object on, anything lower
            // switches it off.
            bool on = v >= 0.5f;
            if (o.activeSelf() != on) o.SetActive(on);
            return;
        }
        case AnimProperty::FillAmount:
            if (auto* img = o.GetComponent<Image>()) img->fillAmount = v;
            return;
        // Apply handles sprite tracks itself and never sends them here.
        case AnimProperty::Sprite: return;
    }
}

}  // namespace

// The returned reference points into states_, so a later AddState that grows the vector makes it
// dangle.
AnimatorState& Animator::AddState(const std::string& name, AnimationClip clip, float stateSpeed, std::string next) {
    AddState(AnimatorState{name, std::move(clip), stateSpeed, std::move(next)});
    for (auto& s : states_)
        if (s.name == name) return s;
    return states_.back();
}

// Names stay unique: a second state of the same name replaces the first in its old place, which
// also keeps the order Awake relies on. If it is the current one, time_ runs on in the new clip.
void Animator::AddState(AnimatorState state) {
    for (auto& s : states_)
        if (s.name == state.name) {
            s = std::move(state);
            return;
        }
    states_.push_back(std::move(state));
}

bool Animator::HasState(const std::string& name) const {
    for (auto& s : states_)
        if (s.name == name) return true;
    return false;
}

void Animator::MapInteger(const std::string& parameter, int value, const std::string& state) {
    intMap_[parameter][value] = state;
}

// The pointer goes into states_ and must not be kept across AddState. Null when no state bears the
// current name.
const AnimatorState* Animator::Current() const {
    for (auto& s : states_)
        if (s.name == current_) return &s;
    return nullptr;
}

void Animator::Play(const std::string& state, float normalizedTime) {
    if (!HasState(state)) {
        Log::WarningOnce("anim-state:" + gameObject().name() + ":" + state,
                         "animator on \"" + gameObject().name() + "\" has no state \"" + state + "\"");
        return;
    }
    // Asking again for the running state without a time changes nothing, so SetInteger may repeat
    // the same value each frame without a restart; an explicit 0 does restart it.
    if (state == current_ && normalizedTime < 0) return;
    current_ = state;
    const AnimatorState* s = Current();
    // The default of -1 becomes 0; 0.5 in a 2 s clip starts at 1 s.
    time_ = std::max(0.f, normalizedTime) * s->clip.duration();
    // Written at once, so the new state's pose does not wait for the next Update.
    Apply();
}

void Animator::SetInteger(const std::string& parameter, int value) {
    ints_[parameter] = value;
    auto it = intMap_.find(parameter);
    if (it == intMap_.end()) return;
    if (auto st = it->second.find(value); st != it->second.end()) Play(st->second);
}

int Animator::GetInteger(const std::string& parameter) const {
    auto it = ints_.find(parameter);
    return it == ints_.end() ? 0 : it->second;
}

// time_ is not wrapped for loops, so 5 s into a 2 s loop gives 2.5. A clip without duration counts
// as finished, 1.
float Animator::normalizedTime() const {
    const AnimatorState* s = Current();
    if (!s) return 0;
    float d = s->clip.duration();
    return d > 0 ? time_ / d : 1.f;
}

bool Animator::isPlaying() const {
    const AnimatorState* s = Current();
    if (!s) return false;
    return s->clip.loop || time_ < s->clip.duration();
}

// A state chosen by Play before the object wakes is left alone.
void Animator::Awake() {
    if (current_.empty() && !states_.empty()) Play(default_.empty() ? states_.front().name : default_);
}

void Animator::Update() {
    // Catches states added after Awake ran, when there was nothing to start.
    if (current_.empty() && !states_.empty()) Awake();
    Advance(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animator::Advance(float dt) {
    const AnimatorState* s = Current();
    if (!s) return;
    time_ += dt * speed * s->speed;
    float d = s->clip.duration();
    // A once-clip that ended hands over to its follower, carrying the time left over.
    for (int guard = 0; !s->clip.loop && !s->next.empty() && time_ >= d && guard < 8; ++guard) {
        // A 0.5 s clip at 0.7 s passes 0.2 s to its follower. The loop lets one long frame cross
        // several short clips, and the guard ends it after 8 hops, since zero-length clips that
        // follow each other would otherwise spin forever.
        float over = time_ - d;
        // With an unknown follower the clip holds its end, as Apply limits the time to the
        // duration.
        if (!HasState(s->next)) break;
        current_ = s->next;
        s = Current();
        d = s->clip.duration();
        time_ = over;
    }
    Apply();
}

void Animator::Apply() {
    const AnimatorState* s = Current();
    if (!s) return;
    float d = s->clip.duration();
    float t = time_;
    // Only the sampling time is wrapped; time_ keeps counting.
    if (s->clip.loop && d > 0) t = mathf::Repeat(time_, d);
    else t = std::min(t, d);
    for (const AnimationTrack& track : s->clip.tracks) {
        GameObject* target = &gameObject();
        if (!track.path.empty()) {
            // Looked up on every Apply, so an object created later under that path is picked up.
            // Until then only this track is skipped.
            Transform* found = transform().Find(track.path);
            if (!found) {
                Log::WarningOnce("anim-path:" + gameObject().name() + ":" + track.path,
                                 "animation \"" + s->clip.name + "\" on \"" + gameObject().name() + "\" finds no \"" +
                                     track.path + "\"");
                continue;
            }
            target = &found->gameObject();
        }
        if (track.property == AnimProperty::Sprite) {
            const Sprite* sp = track.EvaluateSprite(t);
            if (auto* img = target->GetComponent<Image>())
                img->sprite = sp;
            else if (auto* sr = target->GetComponent<SpriteRenderer>())
                sr->sprite = sp;
            continue;
        }
        ApplyFloat(*target, track.property, track.Evaluate(t));
    }
}

}  // namespace platform
