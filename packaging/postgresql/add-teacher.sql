-- AppBewertung: adds a teacher to a shared catalogue set up with
-- appbewertung.sql. Run as a superuser in the catalogue's database:
--
--   sudo -u postgres psql -d appbewertung -v teacher=lehrer_a \
--        -f /usr/share/appbewertung/postgresql/add-teacher.sql
--
-- The teacher may then add, change and delete apps. For a teacher who may
-- only look, add -v role=appbewertung_reader.
--
-- A teacher who has no login on the server yet gets one, without a
-- password; give it one afterwards (psql asks for it twice):
--
--   sudo -u postgres psql -c '\password lehrer_a'
--
-- A teacher who is already a reader becomes an editor with
--
--   sudo -u postgres psql -c 'GRANT appbewertung_editor TO lehrer_a' -c 'REVOKE appbewertung_reader FROM lehrer_a'
--
-- and a teacher leaves with REVOKE alone (or DROP ROLE lehrer_a when she
-- uses no other database on the server). The apps she saved stay.

\set ON_ERROR_STOP on
SET client_min_messages = warning;

\if :{?teacher}
\else
    DO $$ BEGIN RAISE EXCEPTION 'Which teacher? psql -d appbewertung -v teacher=NAME [-v role=appbewertung_reader] -f add-teacher.sql'; END $$;
\endif
\if :{?role}
\else
    \set role appbewertung_editor
\endif

SELECT :'role' IN ('appbewertung_editor', 'appbewertung_reader') AS role_known,
       EXISTS (SELECT FROM pg_roles WHERE rolname = :'role') AS catalogue_set_up,
       EXISTS (SELECT FROM pg_roles WHERE rolname = :'teacher') AS teacher_known \gset

\if :role_known
\else
    DO $$ BEGIN RAISE EXCEPTION 'The role must be appbewertung_editor or appbewertung_reader.'; END $$;
\endif
\if :catalogue_set_up
\else
    DO $$ BEGIN RAISE EXCEPTION 'The catalogue is not set up yet: run appbewertung.sql first.'; END $$;
\endif

\if :teacher_known
    GRANT :"role" TO :"teacher";
\else
    CREATE ROLE :"teacher" LOGIN IN ROLE :"role";
\endif

\echo 'Added' :"teacher" 'as' :role
