#pragma once
// Every live instance of a drawing component class, in creation order, so a frame can find the
// cameras, canvases and renderers without walking the whole scene or allocating.

#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class InstanceList {
public:
    static std::vector<T*>& All() {
        static std::vector<T*> all;
        return all;
    }
    static void Add(T* t) { All().push_back(t); }
    static void Remove(T* t) {
        auto& v = All();
        v.erase(std::remove(v.begin(), v.end(), t), v.end());
    }
};

}  // namespace engine
