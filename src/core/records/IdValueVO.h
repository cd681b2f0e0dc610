#pragma once

#include <utility>

// Plain id-value records of two, three or four fields, filled by one constructor taking every
// field in order.
template <class... T>
struct IdValueVO;

template <class T1, class T2>
struct IdValueVO<T1, T2> {
    IdValueVO(T1 id_, T2 value_) : id(std::move(id_)), value(std::move(value_)) {}
    T1 id;
    T2 value;
};

template <class T1, class T2, class T3>
struct IdValueVO<T1, T2, T3> {
    IdValueVO(T1 id_, T2 value1_, T3 value2_)
        : id(std::move(id_)), value1(std::move(value1_)), value2(std::move(value2_)) {}
    T1 id;
    T2 value1;
    T3 value2;
};

template <class T1, class T2, class T3, class T4>
struct IdValueVO<T1, T2, T3, T4> {
    IdValueVO(T1 id_, T2 value1_, T3 value2_, T4 value3_)
        : id(std::move(id_)),
          value1(std::move(value1_)),
          value2(std::move(value2_)),
          value3(std::move(value3_)) {}
    T1 id;
    T2 value1;
    T3 value2;
    T4 value3;
};
