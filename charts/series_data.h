#pragma once
// The values a chart draws: named series of values, and the category
// names that label the x positions of bar and line charts.
//
// Values are shared: a built chart keeps the very Data objects of the
// series, so a caller that sets Data::value and rebuilds sees it drawn,
// and a caller that clears and refills the lists never leaves the drawing
// with a dangling value.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace ondrel::charts {

struct Data {
    std::string name;  // "None" marks a value a chart filled in
    float value = 0;
    bool show = true;
};

using DataRef = std::shared_ptr<Data>;

struct Series {
    std::string name;
    std::vector<DataRef> data;
    bool show = true;

    void addData(float value);
};

// A list held by reference: two owners can hold the very same list (the
// demo generator hands every chart of a kind one shared list of names).
template <class T>
class SharedList {
public:
    SharedList() : list_(std::make_shared<std::vector<T>>()) {}
    explicit SharedList(std::shared_ptr<std::vector<T>> list) : list_(std::move(list)) {}

    std::vector<T>& get() const { return *list_; }
    const std::shared_ptr<std::vector<T>>& shared() const { return list_; }
    bool sameListAs(const SharedList& o) const { return list_ == o.list_; }

    size_t size() const { return list_->size(); }
    bool empty() const { return list_->empty(); }
    T& operator[](size_t i) const { return (*list_)[i]; }
    void clear() const { list_->clear(); }
    void push_back(T v) const { list_->push_back(std::move(v)); }
    auto begin() const { return list_->begin(); }
    auto end() const { return list_->end(); }

private:
    std::shared_ptr<std::vector<T>> list_;
};

class SeriesData : public engine::Component {
public:
    SeriesData() = default;
    // A template copy gets lists of its own.
    SeriesData(const SeriesData& o);

    std::vector<Series> series;
    SharedList<std::string> categories;
};

}  // namespace ondrel::charts
