#pragma once
// A point of a linear-motor curve seen in newtons and metres per second, whatever units it is stored in.
// F and N trap nothing: a unit code that does not convert raises the conversion error to the caller.
#include <cstdint>

namespace dao {
class Recordset;
}

namespace catalog {

class LinearCurvePoint {
public:
    virtual ~LinearCurvePoint() = default;
    virtual std::int32_t PointID() const = 0;
    virtual void setPointID(std::int32_t value) = 0;
    virtual bool MoveToPoint(dao::Recordset &tblTmp) = 0;
    virtual bool DataWrite(dao::Recordset &tblTmp, bool add = false) = 0;
    virtual bool DataRead(dao::Recordset &tblTmp) = 0;
    virtual float F() const = 0; // force, N
    virtual float N() const = 0; // speed, m/s
};

} // namespace catalog
