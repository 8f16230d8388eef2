#include "platform/input/Input.h"

#include <algorithm>

namespace platform {
namespace {

struct Event {
    enum Kind { Down, Move, Up, Cancel, KDown, KUp } kind;
    int id = 0;
    Vec2 pos;
    Key key = Key::Escape;
};

struct State {
    std::vector<Event> queue;
    std::vector<Touch> touches;  // this frame's
    std::set<Key> held, down, up;
    Vec2 mouse;
    int vibrations = 0;
    std::function<void()> vibrate;
} g;

Touch* FindTouch(int id) {
    for (auto& t : g.touches)
        if (t.fingerId == id) return &t;
    return nullptr;
}

}  // namespace

int Input::touchCount() { return static_cast<int>(g.touches.size()); }
Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount()) return {};
    return g.touches[index];
}
const std::vector<Touch>& Input::touches() { return g.touches; }
bool Input::GetKey(Key k) { return g.held.count(k) > 0; }
bool Input::GetKeyDown(Key k) { return g.down.count(k) > 0; }
bool Input::GetKeyUp(Key k) { return g.up.count(k) > 0; }
bool Input::BackKeyDown() { return GetKeyDown(Key::Escape) || GetKeyDown(Key::Back); }
Vec2 Input::mousePosition() { return g.touches.empty() ? g.mouse : g.touches.front().position; }

void Input::PointerDown(int id, Vec2 p) { g.queue.push_back({Event::Down, id, p}); }
void Input::PointerMove(int id, Vec2 p) { g.queue.push_back({Event::Move, id, p}); }
void Input::PointerUp(int id, Vec2 p) { g.queue.push_back({Event::Up, id, p}); }
void Input::PointerCancel(int id) { g.queue.push_back({Event::Cancel, id, {}}); }
void Input::KeyDown(Key k) { g.queue.push_back({Event::KDown, 0, {}, k}); }
void Input::KeyUp(Key k) { g.queue.push_back({Event::KUp, 0, {}, k}); }

void Input::BeginFrame() {
    // Last frame's lifted fingers go; the rest stand still until they move.
    g.touches.erase(std::remove_if(g.touches.begin(), g.touches.end(),
                                   [](const Touch& t) {
                                       return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                   }),
                    g.touches.end());
    for (auto& t : g.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    g.down.clear();
    g.up.clear();
    // A finger that goes down and up between two frames still shows as began this frame, and is
    // lifted on the next one, so a quick tap is never lost. Once one event of a finger waits for the
    // next frame, the rest of that finger's events wait behind it in order, so a second quick tap
    // gets its own began and its own lift; other fingers go on as usual.
    std::vector<Event> deferred;
    std::set<int> waiting;
    for (const Event& e : g.queue) {
        const bool pointer = e.kind == Event::Down || e.kind == Event::Move || e.kind == Event::Up ||
                             e.kind == Event::Cancel;
        if (pointer && waiting.count(e.id)) {
            deferred.push_back(e);
            continue;
        }
        switch (e.kind) {
            case Event::Down: {
                if (Touch* t = FindTouch(e.id)) {
                    if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) {
                        // Lifted this frame: the new touch begins on the next one.
                        deferred.push_back(e);
                        waiting.insert(e.id);
                        break;
                    }
                    t->position = e.pos;
                } else {
                    g.touches.push_back({e.id, e.pos, {}, TouchPhase::Began});
                }
                g.mouse = e.pos;
                break;
            }
            case Event::Move:
                if (Touch* t = FindTouch(e.id);
                    t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled) {
                    t->deltaPosition += e.pos - t->position;
                    t->position = e.pos;
                    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
                }
                g.mouse = e.pos;
                break;
            case Event::Up:
            case Event::Cancel:
                if (Touch* t = FindTouch(e.id)) {
                    if (t->phase == TouchPhase::Began) {
                        // Keep the began for this frame; the lift arrives next frame.
                        deferred.push_back(e);
                        waiting.insert(e.id);
                        break;
                    }
                    if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) break;
                    if (e.kind == Event::Up) {
                        t->deltaPosition += e.pos - t->position;
                        t->position = e.pos;
                    }
                    t->phase = e.kind == Event::Up ? TouchPhase::Ended : TouchPhase::Canceled;
                }
                break;
            case Event::KDown:
                if (!g.held.count(e.key)) g.down.insert(e.key);
                g.held.insert(e.key);
                break;
            case Event::KUp:
                if (g.held.erase(e.key)) g.up.insert(e.key);
                break;
        }
    }
    g.queue = std::move(deferred);
}

void Input::Reset() {
    Vibration::Reset();
    auto vib = std::move(g.vibrate);
    g = State{};
    g.vibrate = std::move(vib);
}

void Vibration::Vibrate() {
    ++g.vibrations;
    if (g.vibrate) g.vibrate();
}
int Vibration::Count() { return g.vibrations; }
void Vibration::SetBackend(std::function<void()> vibrate) { g.vibrate = std::move(vibrate); }
void Vibration::Reset() { g.vibrations = 0; }

}  // namespace platform
