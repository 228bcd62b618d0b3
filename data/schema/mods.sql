-- The template of the catalog modification tool's mods database, "modstemplate.mdb". It is built by
-- running systems.sql first and this script after it, so that every table a mods file shares with the
-- catalog has the catalog's columns and indexes: rows are copied column by column by name.
-- This script adds the table of deleted rows and drops the catalog tables a mods file does not carry.

-- One row per row of the original catalog that the new catalog no longer has: the catalog table's name
-- and the row's key (numbers are written as text; drive families are keyed by text). A curve that lost
-- all its points is listed under its curve table with the system's identifier.
CREATE TABLE "Deletions" (
    "TableName"    TEXT(50) COLLATE NOCASE,
    "IDFieldValue" TEXT(255) COLLATE NOCASE
);
CREATE INDEX "Deletions.TableName" ON "Deletions" ("TableName");

DROP TABLE "StepSystemTypes";
DROP TABLE "StepMotors";
DROP TABLE "StepAmps";
DROP TABLE "Actuators";
DROP TABLE "Slides";
DROP TABLE "StepSystems";
DROP TABLE "StepCurves";
DROP TABLE "AltTempCurves";
